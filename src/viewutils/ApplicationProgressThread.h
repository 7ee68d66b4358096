#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QString>

class ProgressThreadManager;

/// The moving bar of the main view's progress area: every 100 ms the bar
/// advances by 2 (2, 4, ... below its maximum, then 2 again) and the count
/// field shows the number of running jobs ("" for none). It runs as a timer
/// on the GUI thread, so it touches its widgets directly and never blocks.
/// After stopRunning (or when the bar is destroyed) it makes one last update
/// (position 0, empty count) and ends; an ended animation is not restarted.
class ApplicationProgressThread : public QObject {
    Q_OBJECT
public:
    static constexpr int PERIOD_MS = 100;
    static constexpr int STEP = 2;

    ApplicationProgressThread(ProgressThreadManager* manager, QProgressBar* progressBar, QLineEdit* countField,
                              QObject* parent = nullptr);

    QString name() const { return QStringLiteral("ApplicationProgressThread"); }
    int maximum() const { return m_maximum; }
    bool isRunning() const { return m_running; }
    /// True from start until the final update has been made.
    bool isAlive() const { return m_alive; }
    QTimer& timer() { return m_timer; }

    /// Starts the animation unless it runs; the first step is made at once.
    void start();
    /// The animation ends at its next step.
    void stopRunning();
    /// One step of the animation (the timer's tick).
    void step();
    /// Shows `position` on the bar and `text` in the count field, each only
    /// while that widget exists.
    void update(int position, const QString& text);

private:
    ProgressThreadManager* m_manager;
    QPointer<QProgressBar> m_progressBar;
    QPointer<QLineEdit> m_countField;
    int m_maximum;
    int m_position = 0;
    bool m_running = false;
    bool m_alive = false;
    bool m_ended = false;
    QTimer m_timer;
};
