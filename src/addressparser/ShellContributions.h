#pragma once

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
    /// Opens the preference dialog (node id may be null).
    std::function<void(AddressParser& view, const QString& nodeId)> openPreferenceDialog;
    /// Tells the user that nothing was captured (modal); a plain box without it.
    std::function<void(AddressParser& view, QWidget* parent)> showClipboardEmpty;
    /// Starts the version check of the start-up.
    std::function<void(MainWindow& window)> startVersionCheck;
    /// Posts the start-up pages and the integration wizard after the view is built.
    std::function<void(AddressParser& view)> postStartupPages;
    /// Opens the application-integration wizard (modal); false when it could not.
    std::function<bool(AddressParser& view)> openIntegrationWizard;
    /// Posts the integration wizard for the start when it is due.
    std::function<void(AddressParser& view)> startIntegrationWizard;

    static ShellContributions& instance();
};
