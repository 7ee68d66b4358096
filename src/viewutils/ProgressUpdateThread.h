#pragma once

#include <QObject>
#include <QTimer>

class ProgressStopBar;

/// Keeps one progress row moving while its job runs ("ProgressBarUpdater"):
/// a counter goes 0, 1, ... up to the bar's maximum and starts again from 0,
/// one step every 100 ms. When the job has ended it resets the bar and marks
/// the row ready. It runs as a timer on the GUI thread.
class ProgressUpdateThread : public QObject {
    Q_OBJECT
public:
    static constexpr int PERIOD_MS = 100;

    ProgressUpdateThread(int steps, ProgressStopBar* row);

    QString name() const { return QStringLiteral("ProgressBarUpdater"); }
    int counter() const { return m_counter; }
    bool isAlive() const { return m_alive; }
    QTimer& timer() { return m_timer; }

    void start();
    /// One step (the timer's tick).
    void step();

private:
    void finish();

    ProgressStopBar* m_row;
    int m_steps;
    int m_counter = 0;
    bool m_clearLabel = true;
    bool m_alive = false;
    QTimer m_timer;
};
