/*
 * Forwards button presses and queued tasks to a job row; the QPointer test turns a call that comes
 * after the row's deletion into nothing.
 */
#include "viewutils/ProgressStopBarListeners.h"

#include "viewutils/ProgressStopBar.h"

void ProgressBarListener::handle(const SelectionEvent&)
{
    if (m_bar)
        m_bar->stopJob();
}

void ProgressShowDataListener::handle(const SelectionEvent&)
{
    if (m_bar)
        m_bar->showError();
}

void ShowProgressDataAction::run() const
{
    if (m_bar)
        m_bar->openDataDialog();
}

void ProgressUpdateRunnable::run() const
{
    if (m_bar)
        m_bar->resetBar();
}
