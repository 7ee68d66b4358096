#include "ApplicationProgressBar.h"

#include "ProgressViewDialog.h"
#include "util/Messages.h"
#include "viewutils/ApplicationProgressThread.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/UiHelper.h"

#include <QGridLayout>

ApplicationProgressBar::ApplicationProgressBar(QWidget* parent, ProgressThreadManager* manager)
    : QWidget(parent)
    , m_manager(manager)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 5, 0, 5);
    grid->setSpacing(5);
    m_label = new QLabel(QStringLiteral("888888888"), this);
    grid->addWidget(m_label, 0, 0);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setTextVisible(false);
    grid->addWidget(m_progressBar, 0, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    m_countField = new QLineEdit(this);
    m_countField->setReadOnly(true);
    m_countField->setMaximumWidth(m_countField->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 10);
    grid->addWidget(m_countField, 0, 3, Qt::AlignRight);
    m_toolItem = new QToolButton(this);
    m_toolItem->setAutoRaise(true);
    m_toolItem->setIcon(QIcon(UiHelper::getImage(QStringLiteral("progress.gif"))));
    m_toolItem->setToolTip(ViewUtilsMessages::getString(QStringLiteral("ApplicationProgressBar_Show_Progresses")));
    m_toolItem->setEnabled(false);
    grid->addWidget(m_toolItem, 0, 4, Qt::AlignRight);
    connect(m_toolItem, &QToolButton::clicked, this, [this]() { ListenerBase::guard([this]() { openProgressView(); }); });
    if (m_manager != nullptr)
        m_manager->attachProgressView(this);
}

ApplicationProgressBar::~ApplicationProgressBar()
{
    if (m_manager != nullptr)
        m_manager->detachProgressView(this);
}

void ApplicationProgressBar::startAnimation()
{
    if (m_animation && m_animation->isAlive())
        return;
    m_toolItem->setEnabled(true);
    m_animation = new ApplicationProgressThread(m_manager, m_progressBar, m_countField, this);
    m_animation->start();
}

void ApplicationProgressBar::stopAnimation()
{
    if (m_animation)
        m_animation->stopRunning();
}

void ApplicationProgressBar::showFailureState(bool failed)
{
    QPointer<QToolButton> item(m_toolItem);
    GuiThread::asyncExec(
        [item, failed]() {
            if (item)
                item->setIcon(QIcon(UiHelper::getImage(failed ? QStringLiteral("exception.gif")
                                                              : QStringLiteral("progress.gif"))));
        },
        this);
}

void ApplicationProgressBar::setButtonEnabled(bool enabled)
{
    m_toolItem->setEnabled(enabled);
}

void ApplicationProgressBar::openProgressView()
{
    auto* viewer = new ProgressViewDialog(window(), m_manager);
    m_viewer = viewer;
    viewer->open();
}

ProgressViewDialog* ApplicationProgressBar::lastViewer() const
{
    return qobject_cast<ProgressViewDialog*>(m_viewer.data());
}
