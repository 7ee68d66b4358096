#pragma once

#include <QPixmap>
#include <QString>
#include <exception>

#include "viewutils/ImageRegistry.h"

class KvException;
class QWidget;

/// Central error reporting and icon loading for all windows.
///
/// Every error call logs one SEVERE entry ("Build: <build id>: " followed by
/// the caller's texts, the failure's message and its trace) and then opens
/// an error box on the GUI thread, parented to `parent` or, if that is null,
/// to the active window; without any window it only logs. Nothing is thrown.
/// From another thread the call blocks until the user dismisses the box.
class UiHelper {
public:
    static constexpr const char* BUILD_ID = "20100317-1936";

    static void showErrorText(const QString& title, const QString& message, const QString& details, QWidget* parent);
    static void showErrorInShell(const QString& text, const std::exception& failure, QWidget* parent);
    static void showError(const QString& text, const std::exception& failure);
    static void showExceptionInShell(const std::exception& failure, QWidget* parent);
    static void showException(const std::exception& failure);

    /// The text the box shows for a failure: its message, and the direct
    /// cause's message after "\n\nReason:\n" unless the two are equal
    /// ignoring case; the cause's message alone when the failure has none.
    static QString failureMessage(const KvException& failure);

    /// The shared registry of the program's pictures (":/icon/<name>").
    static ImageRegistry& getImageRegistry();
    /// Releases the images of the shared registry when it was ever made;
    /// makes none.
    static void disposeImageRegistry();
    /// The descriptor registered under `filename`, registering it first. A
    /// name without a picture gets the placeholder descriptor, so the next
    /// lookup finds it at once. A null name raises IllegalStateException.
    static ImageDescriptor getImageDescriptor(const QString& filename);
    /// The picture under `filename` (the same image on every call); the
    /// placeholder picture for a name without one. The registry owns it.
    static QPixmap getImage(const QString& filename);

private:
    static void report(const QString& logText, const QString& title, const QString& message,
                       const QString& details, QWidget* parent);
    static void registerDescriptor(ImageRegistry& registry, const QString& filename);
};
