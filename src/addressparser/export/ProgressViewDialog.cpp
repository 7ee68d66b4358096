#include "ProgressViewDialog.h"

#include "util/Messages.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ProgressStopBar.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/ProgressThreadRunner.h"
#include "viewutils/UiHelper.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
    rows->addStretch(1);
    scroll->setWidget(content);
    grid->addWidget(scroll, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);

    auto* close = new QPushButton(ViewUtilsMessages::getString(QStringLiteral("Close")), shell);
    close->setObjectName(QStringLiteral("close"));
    grid->addWidget(close, 2, 0, 1, 2, Qt::AlignRight);
    connect(close, &QPushButton::clicked, shell, &QWidget::close);

    m_shell = shell;
    m_scroll = scroll;
    m_content = content;
    setParent(shell); // the viewer goes with its window
    if (m_manager != nullptr) {
        for (const auto& job : m_manager->getJobs())
            addJobRow(job);
    }
}

void ProgressViewDialog::addJobRow(const std::shared_ptr<ProgressThreadRunner>& job)
{
    if (!m_content || !job)
        return;
    auto* layout = static_cast<QVBoxLayout*>(m_content->layout());
    auto* bar = new ProgressStopBar(m_content, job);
    layout->insertWidget(layout->count() - 1, bar);
}

int ProgressViewDialog::rowCount() const
{
    return m_content ? int(m_content->findChildren<ProgressStopBar*>(Qt::FindDirectChildrenOnly).size()) : 0;
}

void ProgressViewDialog::refresh()
{
    if (m_manager != nullptr)
        m_manager->removeFinishedJobs();
    if (!m_content)
        return;
    for (ProgressStopBar* bar : m_content->findChildren<ProgressStopBar*>(Qt::FindDirectChildrenOnly))
        delete bar;
    if (m_manager != nullptr) {
        for (const auto& job : m_manager->getJobs())
            addJobRow(job);
    }
    m_content->adjustSize();
}
