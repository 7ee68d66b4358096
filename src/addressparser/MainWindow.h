#pragma once

#include "HotKeyReceiver.h"
#include "IMainWindow.h"
#include "viewutils/MainWindowInterface.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QSystemTrayIcon>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class AddressParser;
class IPlugin;
class MainShell;
class ParseEngine;
class QMenu;

/// The application's window object: the tray icon with its menu and tool
/// tip, the shell with the main view (which comes and goes), and the event
/// loop with its hand-off slot for text captured by hot key.
class MainWindow : public QObject, public IMainWindow, public HotKeyReceiver, public MainWindowInterface {
    Q_OBJECT
public:
    explicit MainWindow(IPlugin* application);
    ~MainWindow() override;

    // IMainWindow
    QString getVersion() const override;
    QString getApplicationName() const override;
    void closeShell() override;
    int run() override;
    PreferenceStore* getPreferenceStore() override;
    ProgressThreadManager* getProgressManager() override { return m_progressManager.get(); }
    void refreshUserDefinedFields(bool flag) override;
    QApplication* getDisplay() override;
    void showText(const QString& text, bool selectInputTab) override;
    void openPreferences(const QString& nodeId, bool flag) override;
    void openStartPage(const QString& page) override;

    // HotKeyReceiver: any thread.
    void onCapturedText(const QString& application, const QString& text) override;

    /// Window defaults into the store (values the user stored win).
    void putDefaults();
    /// The parts of run after the defaults: shell (unless minimised to the
    /// tray), tray icon, hot keys, version check. False without a system tray.
    bool startUp();
    /// Brings the window up: the shell activated, or a new one built.
    void show();
    /// Show rule, then capture and parse, parsing only a text the capture handed on.
    void showAndCapture(bool capture, bool fromActiveWindow);
    MainShell* createShell();
    /// While no shell is up (after a start in the tray, after a close), the
    /// next one is built hidden once the loop has time to spare, so that a
    /// hot key or a tray click finds it ready; the show takes it as it is.
    void prepareShellLater();
    /// True while a shell made ahead of the next show waits, hidden, with
    /// its first drawing done (for tests and measurements).
    bool isShellPrepared() const { return m_spareShell && m_spareWarm; }
    void refreshTrayState();
    void updateTrayToolTip();
    /// The tool tip for the stored hot-key entries.
    static QString trayToolTip(const PreferenceStore& store);
    void exit();
    /// Starts the check for a newer version in its start-up form.
    void startVersionCheck();
    /// Where the next shell opens, and its size.
    void rememberBounds(const QPoint& location, const QSize& size);
    bool isExitRequested() const { return m_exit.load(); }

    AddressParser* getView() const { return m_view; }
    MainShell* getShell() const { return m_shell; }
    QSystemTrayIcon* getTrayItem() const { return m_tray.get(); }
    QMenu* getTrayMenu() const { return m_trayMenu.get(); }
    IPlugin* getApplication() const { return m_application; }
    /// Takes the pending captured text (null when none) and clears the slot.
    QString takePendingText();

    /// Tests give each new view a parse engine of their own.
    void setParseEngineFactory(std::function<std::unique_ptr<ParseEngine>()> factory)
    {
        m_engineFactory = std::move(factory);
    }

    // Tray handlers (GUI thread).
    void trayIconClicked();
    void trayShowSelected();
    void trayExitSelected() { exit(); }

private:
    /// A new shell with its view, sized and placed, not yet on screen.
    MainShell* buildShell(QPointer<AddressParser>& view);
    /// The remembered location and size (700 x 700 before any close).
    void placeShell(MainShell* shell) const;
    /// Puts a built shell on screen.
    void openShell(MainShell* shell);
    void prepareShell();
    void warmSpareShell();
    void buildTrayMenu();
    void deliverPendingText();

    std::unique_ptr<ProgressThreadManager> m_progressManager;
    IPlugin* m_application;
    QPointer<MainShell> m_shell;
    std::optional<QPoint> m_location;
    QSize m_size{700, 700};
    QPointer<AddressParser> m_view;
    /// The shell made ahead of the next show, and its view; null while a
    /// shell is up or none has been made.
    QPointer<MainShell> m_spareShell;
    QPointer<AddressParser> m_spareView;
    bool m_spareWarm = false;
    bool m_preparePending = false;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<QMenu> m_trayMenu;
    std::mutex m_pendingMutex;
    QString m_pendingText;
    bool m_wakePosted = false;
    std::atomic<bool> m_exit{false};
    std::function<std::unique_ptr<ParseEngine>()> m_engineFactory;
};
