/*
 * Shows the jobs of a progress manager in a modal window, one row with a stop bar for each. open
 * builds the window and fills it; the clean-up button calls refresh, which drops finished jobs and
 * builds the rows again from those left. The rows are found by object name among the content's
 * children, not kept in a list. Each row is also attached to a listener on the scroll area and
 * must be detached before it goes away. The window owns the viewer, so closing it ends both.
 */
#include "ProgressViewDialog.h"

#include "util/Messages.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/KeepOnScreenListener.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ProgressStopBar.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/ProgressThreadRunner.h"
#include "viewutils/UiHelper.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// As a child of the window the filter is deleted with it, so the creator need not keep a pointer.
ProgressViewAction::ProgressViewAction(ProgressViewDialog* viewer, QWidget* shell) : QObject(shell), m_viewer(viewer)
{
    if (shell != nullptr)
        shell->installEventFilter(this);
}

bool ProgressViewAction::eventFilter(QObject* watched, QEvent* event)
{
    // The rows are detached while they still exist; the window deletes itself and its children
    // only after the close event. The event is then passed on, so the close itself is not held up.
    if (event->type() == QEvent::Close && m_viewer != nullptr)
        ListenerBase::guard([this]() { m_viewer->setKeepOnScreen(false); });
    return QObject::eventFilter(watched, event);
}

ProgressViewDialog::ProgressViewDialog(QWidget* parentShell, ProgressThreadManager* manager)
    : m_parentShell(parentShell)
    , m_manager(manager)
{
}

void ProgressViewDialog::open()
{
    createContents();
    m_shell->show();
}

void ProgressViewDialog::createContents()
{
    auto* shell = new QWidget(m_parentShell.data(), Qt::Window);
    // Closing destroys the window rather than hiding it, and everything parented to it goes too.
    shell->setAttribute(Qt::WA_DeleteOnClose);
    shell->setWindowModality(Qt::ApplicationModal);
    shell->setMinimumSize(300, 200);
    shell->resize(600, 400);
    shell->setWindowTitle(ViewUtilsMessages::getString(QStringLiteral("ProgressViewDialog_ProgressViewer")));
    auto* grid = new QGridLayout(shell);

    auto* heading = new QLabel(ViewUtilsMessages::getString(QStringLiteral("ProgressViewDialog_Current_Exports")), shell);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    grid->addWidget(heading, 0, 0);
    auto* cleanUp = new ImageTextButton(shell);
    cleanUp->setObjectName(QStringLiteral("cleanUp"));
    cleanUp->setText(ViewUtilsMessages::getString(QStringLiteral("ProgressViewDialog_Clean_Up")));
    cleanUp->setToolTip(ViewUtilsMessages::getString(QStringLiteral("ProgressViewDialog_Clean_Up")));
    cleanUp->setImage(UiHelper::getImage(QStringLiteral("clear.gif")));
    grid->addWidget(cleanUp, 0, 1, Qt::AlignRight);
    connect(cleanUp, &ImageTextButton::clicked, this, [this]() { ListenerBase::guard([this]() { refresh(); }); });

    auto* scroll = new QScrollArea(shell);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* rows = new QVBoxLayout(content);
    // The stretch takes up the free height below the rows and has to stay the last entry, because
    // addJobRow inserts in front of it.
    rows->addStretch(1);
    scroll->setWidget(content);
    grid->addWidget(scroll, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);

    auto* close = new QPushButton(ViewUtilsMessages::getString(QStringLiteral("Close")), shell);
    close->setObjectName(QStringLiteral("close"));
    grid->addWidget(close, 2, 0, 1, 2, Qt::AlignRight);
    // The button goes through QWidget::close, so the close event reaches the filter just as it
    // does from the title bar.
    connect(close, &QPushButton::clicked, shell, &QWidget::close);

    m_shell = shell;
    m_scroll = scroll;
    m_content = content;
    // From here on the window deletes this object, so it must have been created with new, and a
    // caller must not use its pointer after the close.
    setParent(shell); // the viewer goes with its window
    m_keepOnScreen = new KeepOnScreenListener(scroll, this);
    new ProgressViewAction(this, shell);
    // The rows come last because addJobRow needs the content area and the listener set above;
    // without the content it would add nothing.
    if (m_manager != nullptr) {
        for (const auto& job : m_manager->getJobs())
            addJobRow(job);
    }
}

void ProgressViewDialog::addJobRow(const std::shared_ptr<ProgressThreadRunner>& job)
{
    if (!m_content || !job)
        return;
    // The cast relies on createContents having given the content a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(m_content->layout());
    auto* row = new QWidget(m_content);
    row->setObjectName(QStringLiteral("progressRow"));
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(5);
    rowLayout->addWidget(new ProgressStopBar(row, job));
    // Keeps the rows apart.
    auto* spacer = new QWidget(row);
    spacer->setObjectName(QStringLiteral("rowSpacer"));
    spacer->setFixedHeight(10);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rowLayout->addWidget(spacer);
    // With two rows and the stretch, count() is 3 and the new row goes to position 2, below the
    // older rows and above the stretch.
    layout->insertWidget(layout->count() - 1, row);
    if (m_keepOnScreen != nullptr)
        m_keepOnScreen->attach(row);
    layout->activate();
}

QList<QWidget*> ProgressViewDialog::rows() const
{
    QList<QWidget*> out;
    if (!m_content)
        return out;
    // Only direct children with the name set in addJobRow count, so widgets inside a row are left
    // out.
    for (QWidget* child : m_content->findChildren<QWidget*>(QStringLiteral("progressRow"), Qt::FindDirectChildrenOnly))
        out.append(child);
    return out;
}

int ProgressViewDialog::rowCount() const
{
    return int(rows().size());
}

void ProgressViewDialog::setKeepOnScreen(bool keep)
{
    if (m_keepOnScreen == nullptr)
        return;
    // rows() returns a list of its own, so the loop does not depend on the content's child list
    // staying unchanged.
    for (QWidget* row : rows()) {
        if (keep)
            m_keepOnScreen->attach(row);
        else
            m_keepOnScreen->detach(row);
    }
}

void ProgressViewDialog::refresh()
{
    // Finished jobs leave the manager first; otherwise the loop at the end would give them rows
    // again.
    if (m_manager != nullptr)
        m_manager->removeFinishedJobs();
    if (!m_content)
        return;
    // Detaching comes before deleting, so the listener is not left attached to rows that no longer
    // exist.
    setKeepOnScreen(false);
    // Deleted at once rather than later, so rows() and the layout hold no old row when the new
    // ones are added. The stretch is not a widget and stays in place.
    for (QWidget* row : rows())
        delete row;
    if (m_manager != nullptr) {
        for (const auto& job : m_manager->getJobs())
            addJobRow(job);
    }
    m_content->adjustSize();
}
