#pragma once

#include <QString>

class PreferenceStore;
class ProgressThreadManager;
class QApplication;

/// The window interface other subsystems reach the main window through.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;
    virtual QString getVersion() const = 0;
    virtual QString getApplicationName() const = 0;
    /// Closes the shell as its close box does; tray and event loop stay.
    virtual void closeShell() = 0;
    /// Builds and shows the window, then spins the event loop until it quits; gives the exit code.
    virtual int run() = 0;
    virtual PreferenceStore* getPreferenceStore() = 0;
    virtual ProgressThreadManager* getProgressManager() = 0;
    virtual void refreshUserDefinedFields(bool flag) = 0;
    virtual QApplication* getDisplay() = 0;
    /// Shows the window, puts the text into the input and parses it.
    virtual void showText(const QString& text, bool selectInputTab) = 0;
    virtual void openPreferences(const QString& nodeId, bool flag) = 0;
    virtual void openStartPage(const QString& page) = 0;
};
