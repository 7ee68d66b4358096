#include "ViewExportBinding.h"

#include "AddressParser.h"
#include "ExportTrayPage.h"
#include "MainShell.h"
#include "ShellContributions.h"
#include "SideTrayArea.h"
#include "addressparser/export/ExportSelector.h"
#include "addressparser/model/AddressVO.h"

ViewExportBinding::ViewExportBinding(AddressParser* view, QWidget* area, ApplicationQuery* registry,
                                     PreferenceStore* store)
    : QObject(view), m_view(view), m_selector(std::make_unique<ExportSelector>(area, this, registry, store))
{
    setObjectName(QStringLiteral("exportBinding"));
}

ViewExportBinding::~ViewExportBinding() = default;

ViewExportBinding* ViewExportBinding::of(const AddressParser& view)
{
    return view.findChild<ViewExportBinding*>(QString(), Qt::FindDirectChildrenOnly);
}

std::unique_ptr<AddressVO> ViewExportBinding::readForm()
{
    if (!m_view)
        return std::make_unique<AddressVO>();
    const std::shared_ptr<AddressVO> record = m_view->readForm();
    return record ? record->copy() : std::make_unique<AddressVO>();
}

ExportTrayHost* ViewExportBinding::getTrayHost()
{
    return m_view && m_view->getSideTrayArea() ? this : nullptr;
}

bool ViewExportBinding::openApplicationIntegrationWizard()
{
    const auto& commands = ShellContributions::instance().viewCommands;
    const auto open = commands.constFind(QStringLiteral("integrationWizard"));
    if (!m_view || open == commands.constEnd() || !open.value())
        return false;
    open.value()(*m_view);
    return true;
}

void ViewExportBinding::openTray(std::shared_ptr<ExportSettingsTray> tray)
{
    if (m_view && m_view->getSideTrayArea())
        m_view->getSideTrayArea()->openTray(std::make_shared<ExportTrayPage>(std::move(tray)));
}

void ViewExportBinding::closeTray(const QString& trayId)
{
    if (m_view && m_view->getSideTrayArea())
        m_view->getSideTrayArea()->closeTray(trayId);
}
