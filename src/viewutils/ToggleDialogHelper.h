#pragma once

#include <QString>

class PreferenceStore;
class QCoreApplication;
class QWidget;

/// The caller's part of a toggle dialog: its content.
class ToggleDialogContentCreator {
public:
    virtual ~ToggleDialogContentCreator() = default;
    /// Builds the content in `parent` and returns it.
    virtual QWidget* createContents(QWidget* parent) = 0;
};

/// A dialog with the caller's content, OK, Cancel and a "dont show again"
/// box, shown only while a boolean setting says so. Ticking the box and
/// leaving with anything but Cancel switches the setting off.
class ToggleDialogHelper {
public:
    static constexpr int OK = 0;
    static constexpr int CANCEL = 1;
    static constexpr int NOT_SHOWN = -1;

    /// From any thread: runs the dialog on the GUI thread and waits for it.
    /// NOT_SHOWN when the setting `prefKey` is false (nothing is written);
    /// otherwise OK or CANCEL (also for a closed window), and the setting
    /// is written. `creator` is not owned and may be null (no content).
    static int open(QCoreApplication* display, PreferenceStore* store, const QString& prefKey,
                    ToggleDialogContentCreator* creator);
};
