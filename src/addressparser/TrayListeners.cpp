#include "TrayListeners.h"

#include "MainShell.h"
#include "AddressParser.h"
#include "MainWindow.h"
#include "viewutils/ListenerBase.h"

#include <QMenu>

void TrayIconSelectionListener::activated(QSystemTrayIcon::ActivationReason reason) const
{
    if (reason == QSystemTrayIcon::Trigger)
        ListenerBase::guard([this]() { m_window->trayIconClicked(); });
}

void TrayMenuDetectListener::install() const
{
    m_tray->setContextMenu(m_menu);
}

void ShowMainWindowAction::run() const
{
    ListenerBase::guard([this]() { m_window->trayShowSelected(); });
}

void CloseWindowMenuAction::run() const
{
    ListenerBase::guard([this]() { m_window->closeShell(); });
}

void ExitTrayMenuAction::run() const
{
    ListenerBase::guard([this]() { m_window->trayExitSelected(); });
}

void MainWindowBoundsListener::shellClosed(MainShell& shell) const
{
    m_window->rememberBounds(shell.pos(), shell.size());
}
