#include "HotKeyShellHooks.h"

#include "AddressParser.h"
#include "MainShell.h"
#include "MainWindow.h"
#include "QueuedHotKeyReceiver.h"
#include "ShellContributions.h"

#include "hotkey/HotKeyManager.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"

#include <QClipboard>
#include <QGuiApplication>

#include <memory>
#include <vector>

namespace {

AppLogger* viewLogger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("AddressParser"));
    return LOG;
}

} // namespace

void HotKeyShellHooks::install()
{
    ShellContributions& c = ShellContributions::instance();
    c.initHotKeys = &HotKeyShellHooks::initHotKeys;
    c.captureActiveWindow = &HotKeyShellHooks::captureActiveWindow;
}

void HotKeyShellHooks::initHotKeys(MainWindow& window, PreferenceStore& store)
{
    // Receivers live as long as the program: a registration that outlives
    // its stop may still call the one it was given.
    static std::vector<std::unique_ptr<QueuedHotKeyReceiver>> receivers;
    receivers.push_back(std::make_unique<QueuedHotKeyReceiver>(&window));
    HotKeyManager::init(receivers.back().get(), &store);
}

QString HotKeyShellHooks::captureActiveWindow(AddressParser& view)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard && clipboard->supportsSelection() && clipboard->ownsSelection())
        return clipboard->text(QClipboard::Selection);
    PreferenceStore* store = view.getPreferenceStore();
    if (!store)
        return QString();
    return HotKeyManager::copyActiveWindowSelection(*store, viewLogger());
}
