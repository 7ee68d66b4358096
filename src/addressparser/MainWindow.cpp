#include "MainWindow.h"

#include "addressparser/preferences/PreferenceHelp.h"
#include "util/PreferenceStoreFile.h"

#include "HelpBrowser.h"
#include "addressparser/view/HelpPageNotice.h"

#include "AddressParser.h"
#include "AppConstants.h"
#include "IPlugin.h"
#include "MainShell.h"
#include "ParseEngine.h"
#include "ShellContributions.h"
#include "TrayListeners.h"
#include "hotkey/HotKeyApplication.h"
#include "hotkey/HotKeyApplicationLookup.h"
#include "hotkey/HotKeyApplicationStore.h"
#include "util/AppLogger.h"
#include "util/AssertUtil.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("MainWindow"));
    return LOG;
}

// How long the loop runs after the start or a close before the next shell
// is made: the tray icon, the hot keys and the events already due go first.
constexpr int kPrepareShellDelayMs = 300;

// The show paths report a failure and keep the window and the loop.
void showGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        UiHelper::showException(failure);
    }
}
} // namespace

MainWindow::MainWindow(IPlugin* application)
    : m_progressManager(std::make_unique<ProgressThreadManager>(this)), m_application(application)
{
    // The settings pages open their help pages in the help browser.
    PreferenceHelp::setOpener([](const QString& page) {
        if (PreferenceStore* store = PreferenceStoreFile::getPreferenceStore())
            HelpBrowser::openHelpPage(*store, page);
    });
    // Without a browser the user still learns where the help page lies.
    HelpBrowser::setUnopenedPageReporter([](const QString& address) {
        HelpPageNotice::show(QApplication::activeWindow(), address);
    });
}

MainWindow::~MainWindow()
{
    if (m_shell)
        delete m_shell.data();
    if (m_spareShell)
        delete m_spareShell.data();
    if (m_progressManager)
        m_progressManager->shutdown();
}

QString MainWindow::getVersion() const
{
    return AppConstants::VERSION;
}

QString MainWindow::getApplicationName() const
{
    return AppConstants::APPLICATION_NAME;
}

PreferenceStore* MainWindow::getPreferenceStore()
{
    PreferenceStore* store = m_application ? m_application->getPreferenceStore() : nullptr;
    AssertUtil::isNotNull(store, QStringLiteral("PreferenceStore"));
    return store;
}

QApplication* MainWindow::getDisplay()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

void MainWindow::putDefaults()
{
    PreferenceStore* store = getPreferenceStore();
    store->setDefault(QStringLiteral("_ID_"), AppConstants::EDITION_ID);
    store->setDefault(QStringLiteral("_APPLICATION_NAME_"), AppConstants::APPLICATION_NAME);
    store->setDefault(QStringLiteral("_VERSION_"), AppConstants::VERSION);
    store->setDefault(QStringLiteral("export.immediately"), false);
    store->setDefault(QStringLiteral("hide_export_canceled_dialog"), false);
    store->setDefault(QStringLiteral("hide_export_success_dialog"), false);
}

bool MainWindow::startUp()
{
    QApplication* display = getDisplay();
    AssertUtil::isNotNull(display, QStringLiteral("display"));
    // The program lives on in the tray when its window closes.
    display->setQuitOnLastWindowClosed(false);
    if (!getPreferenceStore()->getBoolean(QStringLiteral("export.minimize_application_after_start")))
        m_shell = createShell();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // The log goes to the file and to stderr: nobody sees a window here.
        log()->error(QStringLiteral("The system tray is not available: no tray host runs in this desktop session. "
                                    "Karvex lives in the system tray and needs a panel with a tray or "
                                    "status-notifier area (on GNOME: the AppIndicator extension)."));
        if (m_shell)
            delete m_shell.data();
        return false;
    }
    m_tray = std::make_unique<QSystemTrayIcon>(QIcon(UiHelper::getImage(AppConstants::SHELL_ICON)));
    buildTrayMenu();
    const TrayIconSelectionListener selection(this);
    connect(m_tray.get(), &QSystemTrayIcon::activated, this,
            [selection](QSystemTrayIcon::ActivationReason reason) { selection.activated(reason); });
    updateTrayToolTip();
    m_tray->show();
    // The one place where hot keys join: the display exists, the loop has not started.
    if (auto& init = ShellContributions::instance().initHotKeys)
        ListenerBase::guard([&]() { init(*this, *getPreferenceStore()); });
    startVersionCheck();
    if (auto& warmUp = ShellContributions::instance().startParserWarmUp)
        ListenerBase::guard([&]() { warmUp(*getPreferenceStore()); });
    if (!m_shell)
        prepareShellLater();
    return true;
}

void MainWindow::startVersionCheck()
{
    // The check is the feedback subsystem's; it joins through the shell's contributions.
    if (auto& check = ShellContributions::instance().startVersionCheck)
        ListenerBase::guard([&]() { check(*this); });
}

void MainWindow::rememberBounds(const QPoint& location, const QSize& size)
{
    m_location = location;
    m_size = size;
}

int MainWindow::run()
{
    putDefaults();
    if (!startUp())
        return 1;
    // The loop ends when exit() quits it, or when the application is told
    // to quit from outside (session end). Captured texts reach the view
    // through the queued wake-up of onCapturedText, one per turn.
    if (!m_exit.load())
        getDisplay()->exec();
    m_tray.reset();
    m_trayMenu.reset();
    if (m_shell)
        delete m_shell.data();
    if (m_spareShell)
        delete m_spareShell.data();
    return 0;
}

void MainWindow::exit()
{
    m_exit = true;
    QCoreApplication::exit(0);
}

MainShell* MainWindow::buildShell(QPointer<AddressParser>& view)
{
    auto shell = std::make_unique<MainShell>();
    shell->setObjectName(QStringLiteral("mainShell"));
    shell->setWindowIcon(QIcon(UiHelper::getImage(AppConstants::SHELL_ICON)));
    shell->setWindowTitle(AppConstants::shellTitle());
    placeShell(shell.get());
    shell->setMinimumSize(650, 250);
    std::unique_ptr<ParseEngine> engine = m_engineFactory ? m_engineFactory() : nullptr;
    auto made = std::make_unique<AddressParser>(this, std::move(engine));
    view = made.get();
    made->buildContents(shell.get()); // from here on the shell owns the view
    made.release();
    // Remember where the shell was, so the next one opens there.
    shell->addCloseListener(MainWindowBoundsListener(this));
    // The next shell is made while the program waits in the tray.
    shell->addCloseListener([this](MainShell&) { prepareShellLater(); });
    return shell.release();
}

void MainWindow::placeShell(MainShell* shell) const
{
    if (m_location)
        shell->move(*m_location);
    shell->resize(m_size.isValid() ? m_size : QSize(700, 700));
}

void MainWindow::openShell(MainShell* shell)
{
    shell->show();
    shell->raise();
    shell->activateWindow();
}

MainShell* MainWindow::createShell()
{
    MainShell* shell = buildShell(m_view);
    if (m_view)
        m_view->postStartupPages();
    openShell(shell);
    return shell;
}

void MainWindow::prepareShellLater()
{
    if (m_preparePending)
        return;
    m_preparePending = true;
    QTimer::singleShot(kPrepareShellDelayMs, this, [this]() {
        m_preparePending = false;
        try {
            prepareShell();
        } catch (const std::exception& failure) {
            // Nothing is lost: the next show builds its shell as it comes.
            log()->errorWithCause(QStringLiteral("The main window could not be made ahead of its show"), failure);
        }
    });
}

void MainWindow::prepareShell()
{
    if (m_shell || m_spareShell || m_exit.load())
        return;
    m_spareWarm = false;
    m_spareShell = buildShell(m_spareView);
    // Untitled until shown: whoever looks for the main window by its title
    // (the launcher, desktop tools) must not take the hidden one for it.
    m_spareShell->setWindowTitle(QString());
    // The first drawing in a turn of its own: events that came meanwhile
    // (a hot key, a tray click) are served between the two steps.
    QTimer::singleShot(0, this, [this]() {
        try {
            warmSpareShell();
        } catch (const std::exception& failure) {
            log()->errorWithCause(QStringLiteral("The main window could not be drawn ahead of its show"), failure);
        }
    });
}

void MainWindow::warmSpareShell()
{
    MainShell* shell = m_spareShell;
    if (!shell || m_spareWarm)
        return;
    // Style, layout and one drawing off screen: the fonts, glyphs, icons
    // and size hints the first show needs are then at hand.
    shell->ensurePolished();
    if (QLayout* layout = shell->layout())
        layout->activate();
    shell->grab();
    // The window system's window too, still unmapped.
    shell->winId();
    m_spareWarm = true;
}

void MainWindow::show()
{
    if (m_shell) {
        m_shell->setWindowState((m_shell->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        m_shell->show();
        m_shell->raise();
        m_shell->activateWindow();
        return;
    }
    if (m_spareShell && m_spareView) {
        MainShell* shell = m_spareShell;
        m_view = m_spareView;
        m_spareShell = nullptr;
        m_spareView = nullptr;
        m_spareWarm = false;
        m_shell = shell;
        placeShell(shell); // bounds a close remembered after it was made
        shell->setWindowTitle(AppConstants::shellTitle());
        m_view->postStartupPages();
        openShell(shell);
        return;
    }
    if (m_spareShell)
        delete m_spareShell.data();
    m_shell = createShell();
}

void MainWindow::closeShell()
{
    if (m_shell)
        m_shell->close();
}

void MainWindow::showAndCapture(bool capture, bool fromActiveWindow)
{
    showGuarded([&]() {
        show();
        if (!capture || !m_view)
            return;
        const bool active =
            fromActiveWindow && getPreferenceStore()->getBoolean(QStringLiteral("hotkey.capture.enabled"));
        // Only a text the capture handed on is parsed: an empty clipboard
        // must not parse (and maybe export) an empty contact.
        if (m_view->captureText(active) && m_view)
            m_view->parseInput(true);
    });
}

void MainWindow::trayIconClicked()
{
    showAndCapture(true, true);
}

void MainWindow::trayShowSelected()
{
    showAndCapture(true, false);
}

void MainWindow::showText(const QString& text, bool selectInputTab)
{
    showGuarded([&]() {
        show();
        if (!m_view)
            return;
        m_view->setInputText(text, selectInputTab);
        m_view->parseInput(true);
    });
}

void MainWindow::refreshUserDefinedFields(bool flag)
{
    if (m_view)
        m_view->refreshFromSettings(flag);
}

void MainWindow::openPreferences(const QString& nodeId, bool flag)
{
    Q_UNUSED(flag);
    if (m_view)
        m_view->openPreferenceDialog(nodeId, nullptr);
}

void MainWindow::openStartPage(const QString& page)
{
    if (!m_shell)
        return;
    const QString name = JavaString::trim(page.isNull() ? QString() : page);
    HelpBrowser::openHelpPage(*getPreferenceStore(), name.isEmpty() ? QStringLiteral("start.htm") : name);
}

void MainWindow::buildTrayMenu()
{
    m_trayMenu = std::make_unique<QMenu>();
    m_trayMenu->addSeparator();
    QAction* show = m_trayMenu->addAction(QIcon(UiHelper::getImage(QStringLiteral("showWindow.gif"))),
                                          QStringLiteral("&") + AddressParserMessages::getString(QStringLiteral("Show_AddressParser")));
    show->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    show->setObjectName(QStringLiteral("trayShow"));
    connect(show, &QAction::triggered, this, [action = ShowMainWindowAction(this)]() { action.run(); });
    QAction* close = m_trayMenu->addAction(QIcon(UiHelper::getImage(QStringLiteral("closeWindow.gif"))),
                                           AddressParserMessages::getString(QStringLiteral("Close_Window")));
    close->setObjectName(QStringLiteral("trayClose"));
    connect(close, &QAction::triggered, this, [action = CloseWindowMenuAction(this)]() { action.run(); });
    m_trayMenu->addSeparator();
    QAction* exitItem = m_trayMenu->addAction(QIcon(UiHelper::getImage(QStringLiteral("exit.gif"))),
                                              AddressParserMessages::getString(QStringLiteral("Exit_AddressParser")));
    exitItem->setObjectName(QStringLiteral("trayExit"));
    connect(exitItem, &QAction::triggered, this, [action = ExitTrayMenuAction(this)]() { action.run(); });
    TrayMenuDetectListener(m_tray.get(), m_trayMenu.get()).install();
}

QString MainWindow::trayToolTip(const PreferenceStore& store)
{
    const QList<HotKeyApplication> entries = HotKeyApplicationStore::load(store);
    if (!HotKeyApplicationLookup::anyEnabled(entries))
        return AppConstants::APPLICATION_NAME;
    QStringList pieces;
    for (const HotKeyApplication& entry : entries) {
        if (entry.isEnabled())
            pieces.append(entry.getModifier() + QStringLiteral("-") + entry.getKey() + QStringLiteral(" "));
    }
    return AppConstants::APPLICATION_NAME + QStringLiteral("\n") + pieces.join(QLatin1Char('\n'));
}

void MainWindow::updateTrayToolTip()
{
    if (m_tray)
        m_tray->setToolTip(trayToolTip(*getPreferenceStore()));
}

void MainWindow::refreshTrayState()
{
    if (!getDisplay())
        return;
    updateTrayToolTip();
}

QString MainWindow::takePendingText()
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    QString text = m_pendingText;
    m_pendingText = QString();
    m_wakePosted = false;
    return text;
}

void MainWindow::deliverPendingText()
{
    ListenerBase::guard([this]() {
        const QString text = takePendingText();
        if (text.isNull() || m_exit.load())
            return;
        showGuarded([this]() { show(); });
        if (m_view)
            m_view->postCapturedText(text);
    });
}

void MainWindow::onCapturedText(const QString& application, const QString& text)
{
    Q_UNUSED(application);
    try {
        const QString trimmed = text.isNull() ? QString() : JavaString::trim(text);
        if (trimmed.isEmpty())
            return;
        // No blocking call here: the caller may be the hot-key thread, and the
        // queued wake-up shows the window before it hands the text on.
        bool wake = false;
        {
            // A newer text replaces one the loop has not taken yet; one wake-up
            // serves however many texts arrive before it runs.
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            m_pendingText = trimmed;
            wake = !m_wakePosted;
            m_wakePosted = true;
        }
        if (wake)
            QMetaObject::invokeMethod(this, [this]() { deliverPendingText(); }, Qt::QueuedConnection);
    } catch (const std::exception& failure) {
        log()->errorWithCause(QStringLiteral("onCapturedText() "), failure);
    }
}
