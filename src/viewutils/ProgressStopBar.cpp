/*
 * Builds and drives one row of the job list. The updater, started at the end of the constructor,
 * has showStep(), resetBar() and showReady() as its hand-offs, and these take the task name and
 * failure from the shared job. Clicks go the other way: Stop sets the cancel flag in the job's
 * monitor, while Data and Show Error call openers that other code registers through the static
 * setters. One static pointer remembers the selected row across all rows.
 */
#include "viewutils/ProgressStopBar.h"

#include "util/Messages.h"
#include "viewutils/ActiveShellQuery.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ProgressJobThread.h"
#include "viewutils/ProgressMonitorState.h"
#include "viewutils/ProgressStopBarListeners.h"
#include "viewutils/ProgressThreadRunner.h"
#include "viewutils/ProgressUpdateThread.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <mutex>

namespace {
// Guards the two openers below. g_selected is used without it, so selection belongs to the GUI
// thread.
std::mutex g_openerMutex;
ProgressStopBar::JobDialogOpener g_dataOpener;
ProgressStopBar::ErrorDialogOpener g_errorOpener;
QPointer<ProgressStopBar> g_selected;

// Returns a copy, so the caller opens its dialog after the lock is released. If the lock were held
// during the call, a setter used meanwhile would block until the dialog closed. The argument must
// be a reference to the global itself, so that it is read under the lock.
template <typename Opener>
Opener opener(const Opener& which)
{
    std::lock_guard<std::mutex> lock(g_openerMutex);
    return which;
}
} // namespace

void ProgressStopBar::setDataDialogOpener(JobDialogOpener o)
{
    std::lock_guard<std::mutex> lock(g_openerMutex);
    g_dataOpener = std::move(o);
}

void ProgressStopBar::setErrorDialogOpener(ErrorDialogOpener o)
{
    std::lock_guard<std::mutex> lock(g_openerMutex);
    g_errorOpener = std::move(o);
}

ProgressStopBar* ProgressStopBar::getSelectedBar()
{
    return g_selected.data();
}

void ProgressStopBar::setSelectedBar(ProgressStopBar* bar)
{
    g_selected = bar;
}

// A null job is allowed: the title is then empty, and the methods that use the job test for it or
// pass the null on.
ProgressStopBar::ProgressStopBar(QWidget* parent, std::shared_ptr<ProgressThreadRunner> job)
    : QWidget(parent)
    , m_job(std::move(job))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    m_titleLabel = new QLabel(m_job ? m_job->getTitle() : QString(), this);
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    grid->addWidget(m_titleLabel, 0, 0, 1, 5);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setTextVisible(false);
    // The bar counts steps from 0 to 100, not a percentage of work: showStep() sets it from the
    // updater's counter and does not read the monitor's work.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    grid->addWidget(m_progressBar, 1, 0);
    grid->setColumnStretch(0, 1);

    m_stopButton = new ImageTextButton(this);
    m_stopButton->setText(ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Stop")));
    m_stopButton->setImage(UiHelper::getImage(QStringLiteral("stop.gif")));
    m_stopButton->setToolTip(ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Stop_Progress")));
    // The row owns the Stop and error listeners through unique_ptr, so they live as long as the
    // row. The Data button uses a lambda instead, with the row as context, which ends the
    // connection when the row goes.
    m_stopListener = std::make_unique<ProgressBarListener>(this);
    m_stopListener->attach(m_stopButton, &ImageTextButton::clicked);
    grid->addWidget(m_stopButton, 1, 1);

    m_dataButton = new ImageTextButton(this);
    m_dataButton->setText(ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Data")));
    m_dataButton->setImage(UiHelper::getImage(QStringLiteral("data.gif")));
    m_dataButton->setToolTip(ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Show_Data")));
    connect(m_dataButton, &ImageTextButton::clicked, this, [this]() { ListenerBase::guard([this]() { showData(); }); });
    grid->addWidget(m_dataButton, 1, 2);

    m_errorButton = new ImageTextButton(this);
    const QString showError = ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Show_Error"));
    m_errorButton->setText(showError);
    m_errorButton->setToolTip(showError);
    m_errorButton->setImage(UiHelper::getImage(QStringLiteral("exception.gif")));
    m_errorListener = std::make_unique<ProgressShowDataListener>(this);
    m_errorListener->attach(m_errorButton, &ImageTextButton::clicked);
    // Stays hidden until showReady() finds a failure in the job.
    m_errorButton->setVisible(false);
    grid->addWidget(m_errorButton, 1, 3);

    m_statusLabel = new QLabel(QStringLiteral(""), this);
    grid->addWidget(m_statusLabel, 2, 0, 1, 5);

    // Labels and the bar cover most of the row, so they are watched as well; a press on them
    // selects the row just like a press on its free area.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_titleLabel),
                       static_cast<QWidget*>(m_progressBar), static_cast<QWidget*>(m_statusLabel)})
        w->installEventFilter(this);
    setAutoFillBackground(true);

    // The updater starts last because its hand-offs touch the widgets made above and
    // isJobRunning() is false without m_active.
    m_updater = new ProgressUpdateThread(m_progressBar->maximum(), this);
    m_active = true;
    m_updater->start();
}

ProgressStopBar::~ProgressStopBar()
{
    m_active = false;
    // Another row's selection is left alone. A QPointer would clear itself only later, in the base
    // class destructor, when this part of the row is already gone.
    if (g_selected == this)
        g_selected = nullptr;
}

bool ProgressStopBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        ListenerBase::guard([this]() {
            // At most one row is selected: the previous one gets its normal colors back before
            // this one takes over. A press on the row already selected just repaints it.
            ProgressStopBar* previous = getSelectedBar();
            if (previous != nullptr && previous != this)
                previous->showNormalColors();
            showSelectedColors();
            setSelectedBar(this);
        });
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        ListenerBase::guard([this]() { showData(); });
    }
    // The base class returns false, so the event still reaches the widget it was meant for.
    return QWidget::eventFilter(watched, event);
}

void ProgressStopBar::showNormalColors()
{
    // The application palette is read on each call, so a changed color scheme shows the next time
    // a row is painted normal or selected.
    const QPalette system = QApplication::palette();
    setBackground(system.color(QPalette::Window));
    setForeground(system.color(QPalette::WindowText));
}

void ProgressStopBar::showSelectedColors()
{
    const QPalette system = QApplication::palette();
    setBackground(system.color(QPalette::Highlight));
    setForeground(system.color(QPalette::HighlightedText));
}

void ProgressStopBar::setBackground(const QColor& color)
{
    // The labels need their own palette and fill to match the row. The progress bar is left out
    // and keeps its style's look.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_titleLabel),
                       static_cast<QWidget*>(m_statusLabel)}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, color);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

void ProgressStopBar::setForeground(const QColor& color)
{
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_titleLabel),
                       static_cast<QWidget*>(m_statusLabel)}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, color);
        w->setPalette(palette);
    }
}

void ProgressStopBar::disableStop()
{
    m_stopButton->setEnabled(false);
}

// Cancelling is a request: it sets a flag, and the job runs on until it looks at isCanceled(). A
// failed job is not marked cancelled, but the button is disabled in either case, so a second press
// does nothing.
void ProgressStopBar::stopJob()
{
    if (m_job && !m_job->getFailure()) {
        if (const std::shared_ptr<ProgressMonitorState> monitor = m_job->getMonitor())
            monitor->setCanceled(true);
    }
    disableStop();
}

void ProgressStopBar::showData()
{
    // The action is copied into the call and holds the row by QPointer, so a row deleted before
    // the call runs opens nothing.
    const ShowProgressDataAction action(this);
    GuiThread::syncExec([action]() { action.run(); });
}

void ProgressStopBar::openDataDialog()
{
    // Without a registered opener nothing happens. The dialog gets the window active at this
    // moment as its parent.
    if (const JobDialogOpener open = opener(g_dataOpener))
        open(ActiveShellQuery::activeShell(), m_job);
}

void ProgressStopBar::showError()
{
    // Queued even on the GUI thread, so the button's click handler returns before the dialog
    // opens. With the row as context, Qt drops the call if the row is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            ListenerBase::guard([this]() {
                if (const ErrorDialogOpener open = opener(g_errorOpener))
                    open(this);
            });
        },
        Qt::QueuedConnection);
}

bool ProgressStopBar::isJobRunning() const
{
    // False for a row without a job as well, so a caller need not test getJob() first.
    return m_active && m_job && m_job->isRunning();
}

void ProgressStopBar::showStep(int counter, bool clearLabel)
{
    // A counter past the end stays at the maximum: 120 shows as 100.
    m_progressBar->setValue(qMin(counter, m_progressBar->maximum()));
    // Clearing comes before the check for a new task name, so a name that arrives in the same step
    // stays visible.
    if (clearLabel)
        m_statusLabel->setText(QStringLiteral(""));
    if (m_job) {
        if (const std::shared_ptr<ProgressMonitorState> monitor = m_job->getMonitor(); monitor && monitor->isChanged()) {
            // Mark first, read second: a change in between shows at the next step.
            monitor->setChanged(false);
            m_statusLabel->setText(monitor->getTaskName());
        }
    }
}

void ProgressStopBar::resetBar()
{
    m_progressBar->setValue(0);
}

void ProgressStopBar::showReady()
{
    // After a failure the status label keeps its last text and the error button appears; the ready
    // text is for jobs without a failure.
    if (m_job && m_job->getFailure())
        m_errorButton->setVisible(true);
    else
        m_statusLabel->setText(ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Ready")));
}
