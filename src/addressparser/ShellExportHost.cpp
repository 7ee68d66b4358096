/*
 * Answers the export's questions by passing them on to the application object and the main window.
 * start must come first, then setMainWindow; until then the matching getters answer null. The
 * window is watched, not owned, so after its deletion the getters that need it answer null again.
 */
#include "ShellExportHost.h"

#include "AddressParser.h"
#include "IPlugin.h"
#include "MainShell.h"
#include "MainWindow.h"
#include "addressparser/export/ApplicationRegistry.h"
#include "addressparser/export/ExportResultNotice.h"
#include "util/AssertUtil.h"

ShellExportHost::ShellExportHost(IPlugin* application) : m_application(application)
{
    AssertUtil::isNotNull(application, QStringLiteral("application"));
}

// The registry is destroyed after this body, so its targets go when the holder no longer names
// this host.
ShellExportHost::~ShellExportHost()
{
    // Leave no dangling host behind for a target made later (tests make
    // several hosts in one process).
    if (ExportHostHolder::hasDefault() && ExportHostHolder::getDefault() == this)
        ExportHostHolder::setDefault(nullptr);
}

void ShellExportHost::start()
{
    ExportHostHolder::setDefault(this);
    m_registry = std::make_unique<DefaultApplicationRegistry>(this);
    m_registry->registerApplications();
}

void ShellExportHost::setMainWindow(MainWindow* window)
{
    // Stored first, because getMainShell below reads this member.
    m_window = window;
    if (window && window->getProgressManager())
        ExportResultNotice::install(*window->getProgressManager(), getMainShell(), getPreferenceStore());
}

PreferenceStore* ShellExportHost::getPreferenceStore()
{
    return m_application->getPreferenceStore();
}

ApplicationQuery* ShellExportHost::getExportRegistry()
{
    return m_registry.get();
}

ProgressThreadManager* ShellExportHost::getProgressManager()
{
    return m_window ? m_window->getProgressManager() : nullptr;
}

QWidget* ShellExportHost::getMainShell()
{
    return m_window ? m_window->getShell() : nullptr;
}
