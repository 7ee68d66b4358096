#pragma once

#include <QHash>
#include <QString>
#include <functional>

class AddressParser;
class MainWindow;
class PreferenceStore;
class QToolBar;
class QWidget;

/// The places where the export, the hot keys, the dialogs and the preference
/// pages join the shell. Each is empty until its part of the program fills it
/// (once, before the main window runs); the shell then does without it.
struct ShellContributions {
    /// Registers the window for hot keys; called once the display exists and
    /// before the event loop starts.
    std::function<void(MainWindow& window, PreferenceStore& store)> initHotKeys;
    /// Copies the active window's selection (may wait, GUI thread); null text
    /// when nothing came.
    std::function<QString(AddressParser& view)> captureActiveWindow;
    /// Builds the export selector into the tool-bar row after the Start tool bar.
    std::function<void(AddressParser& view, QWidget* toolBarRow)> createExportSelector;
    /// Exports the record shown in the form to whichever target is picked.
    std::function<void(AddressParser& view)> startExport;
    /// Stores the export selector's index ("export_index").
    std::function<void(AddressParser& view)> saveExportIndex;
    /// Refills the export selector from the enabled targets.
    std::function<void(AddressParser& view, bool flag)> refillExportSelector;
    /// Tells the user that nothing was captured (modal); a plain box without it.
    std::function<void(AddressParser& view, QWidget* parent)> showClipboardEmpty;
    /// Starts the version check of the start-up.
    std::function<void(MainWindow& window)> startVersionCheck;
    /// Readies the parser in the background once the window or the tray icon
    /// is shown; must not wait for it.
    std::function<void(PreferenceStore& store)> startParserWarmUp;
    /// The windows of the main view's commands that come with their own
    /// parts of the program, by name: "about", "versionCheck", "sendBug",
    /// "newsletter", "wrongParsing", "integrationWizard", "supportRequest".
    /// A menu or tool item whose window is not there is disabled.
    QHash<QString, std::function<void(AddressParser& view)>> viewCommands;
    /// Whether the integration wizard was made in this run already; the view
    /// then does not offer it at start-up.
    std::function<bool()> integrationWizardCreated;

    static ShellContributions& instance();
};
