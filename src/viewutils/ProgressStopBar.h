#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>
#include <functional>
#include <memory>

class ImageTextButton;
class ListenerBase;
class ProgressThreadRunner;
class ProgressUpdateThread;

/// One row of the job list: the job's title, a moving bar, the job's current
/// task, and Stop, Data and (once the job has failed) error buttons.
class ProgressStopBar : public QWidget {
    Q_OBJECT
public:
    /// Opens the job's data dialog over `parent`; the export side supplies it.
    using JobDialogOpener = std::function<void(QWidget* parent, const std::shared_ptr<ProgressThreadRunner>& job)>;
    /// Shows the error of the bar's job; the export side supplies it.
    using ErrorDialogOpener = std::function<void(ProgressStopBar* bar)>;
    static void setDataDialogOpener(JobDialogOpener opener);
    static void setErrorDialogOpener(ErrorDialogOpener opener);

    ProgressStopBar(QWidget* parent, std::shared_ptr<ProgressThreadRunner> job);
    ~ProgressStopBar() override;

    virtual void showNormalColors();
    virtual void showSelectedColors();
    virtual void disableStop();
    void setBackground(const QColor& color);
    void setForeground(const QColor& color);
    /// Opens the job's data dialog, on the GUI thread.
    void showData();
    void openDataDialog();
    /// Posts the error dialog to the GUI thread; it runs unless the bar is
    /// gone by then.
    void showError();
    std::shared_ptr<ProgressThreadRunner> getJob() const { return m_job; }
    bool isJobRunning() const;
    bool isActive() const { return m_active; }

    static ProgressStopBar* getSelectedBar();
    static void setSelectedBar(ProgressStopBar* bar);

    /// The Stop button's action: cancels a job that has not failed.
    void stopJob();

    // The updater's hand-offs.
    void showStep(int counter, bool clearLabel);
    void resetBar();
    void showReady();

    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* statusLabel() const { return m_statusLabel; }
    QProgressBar* progressBar() const { return m_progressBar; }
    ImageTextButton* stopButton() const { return m_stopButton; }
    ImageTextButton* dataButton() const { return m_dataButton; }
    ImageTextButton* errorButton() const { return m_errorButton; }
    ProgressUpdateThread* updater() const { return m_updater; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<ProgressThreadRunner> m_job;
    QLabel* m_titleLabel;
    QProgressBar* m_progressBar;
    QLabel* m_statusLabel;
    ImageTextButton* m_stopButton;
    ImageTextButton* m_dataButton;
    ImageTextButton* m_errorButton;
    ProgressUpdateThread* m_updater;
    std::unique_ptr<ListenerBase> m_stopListener;
    std::unique_ptr<ListenerBase> m_errorListener;
    bool m_active = true;
};
