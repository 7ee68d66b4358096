#pragma once

#include "viewutils/ListenerBase.h"

#include <QPointer>

class ProgressStopBar;

// The handlers of a job row's buttons and the two small tasks the row and
// its updater hand to the GUI thread. Each keeps its row and forwards.

/// The Stop button: cancels the row's job.
class ProgressBarListener : public ListenerBase {
public:
    explicit ProgressBarListener(ProgressStopBar* bar) : m_bar(bar) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    QPointer<ProgressStopBar> m_bar;
};

/// The error button: shows the job's failure.
class ProgressShowDataListener : public ListenerBase {
public:
    explicit ProgressShowDataListener(ProgressStopBar* bar) : m_bar(bar) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    QPointer<ProgressStopBar> m_bar;
};

/// Opens the data dialog of the row's job (GUI thread).
class ShowProgressDataAction {
public:
    explicit ShowProgressDataAction(ProgressStopBar* bar) : m_bar(bar) {}
    void run() const;

private:
    QPointer<ProgressStopBar> m_bar;
};

/// Puts the row's bar back to the start once its job has ended, unless the
/// row is gone (GUI thread).
class ProgressUpdateRunnable {
public:
    explicit ProgressUpdateRunnable(ProgressStopBar* bar) : m_bar(bar) {}
    void run() const;

private:
    QPointer<ProgressStopBar> m_bar;
};
