#include "StartupTrayPage.h"

#include "addressparser/AppConstants.h"
#include "addressparser/IPlugin.h"
#include "addressparser/SideTrayArea.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/UiHelper.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

StartupTrayPage::StartupTrayPage(SideTrayArea* area, IPlugin* application, QString id, QString title, QString shownKey)
    : m_area(area), m_application(application), m_id(std::move(id)), m_title(std::move(title)),
      m_shownKey(std::move(shownKey))
{
    if (area)
        m_host = area->getShell();
}

QString StartupTrayPage::shownKey(const QString& prefix)
{
    return prefix + AppConstants::EDITION_ID + QStringLiteral("_") + AppConstants::VERSION;
}

bool StartupTrayPage::showAtStart(IPlugin* application, const QString& prefix)
{
    PreferenceStore* store = application ? application->getPreferenceStore() : nullptr;
    return !store || !store->getBoolean(shownKey(prefix));
}

PreferenceStore* StartupTrayPage::getPreferenceStore() const
{
    return m_application ? m_application->getPreferenceStore() : nullptr;
}

QString StartupTrayPage::closeToolTip() const
{
    return AddressParserMessages::getString(QStringLiteral("FirstStepsDialogTray_Close"));
}

QWidget* StartupTrayPage::createContents(QWidget* parent)
{
    // Shown once per program version: the page counts as seen once built.
    if (PreferenceStore* store = getPreferenceStore())
        store->setValue(m_shownKey, true);
    auto* content = new QWidget(parent);
    content->setObjectName(m_id);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);
    auto* layout = new QVBoxLayout(content);
    auto* tools = new QToolBar(content);
    tools->setObjectName(QStringLiteral("closeTools"));
    tools->setLayoutDirection(Qt::RightToLeft);
    QAction* close = tools->addAction(QIcon(UiHelper::getImage(QStringLiteral("closeWindow.gif"))), QString());
    close->setObjectName(QStringLiteral("closePage"));
    close->setToolTip(closeToolTip());
    m_closeAction = std::make_shared<StartupPageCloseAction>(m_area, m_id);
    auto action = m_closeAction;
    QObject::connect(close, &QAction::triggered, content, [action, close] { action->widgetSelected({close}); });
    layout->addWidget(tools);
    buildContents(content, layout);
    content->setFocusPolicy(Qt::StrongFocus);
    content->setFocus();
    return content;
}

void StartupPageCloseAction::handle(const SelectionEvent&)
{
    if (m_area)
        m_area->closeTray(m_id);
}
