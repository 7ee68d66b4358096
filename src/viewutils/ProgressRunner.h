#pragma once

#include "viewutils/ProgressMonitor.h"

#include <QString>
#include <memory>

class CompositeStatus;
class KvException;
class QWidget;

/// Runs one long operation off the GUI thread behind a modal progress
/// dialog; if it fails, the failure is logged and shown in an error box.
/// Call it from the GUI thread, which goes on handling events until the
/// operation is done.
class ProgressRunner {
public:
    /// `title` and `message` head the error dialog. Returns true when the
    /// operation ended without raising and without being cancelled. A cancel
    /// shows nothing. Raises nothing.
    static bool run(QWidget* shell, const QString& title, const QString& message, bool cancelable,
                    RunnableWithProgress operation);
    static bool runDefault(QWidget* shell, const QString& title, const QString& message,
                           RunnableWithProgress operation);

    /// The status the error dialog shows for `failure`: the cleaned message
    /// (cut to 250 characters) on top, one ERROR child per failure of the
    /// cause chain, prefixed with its type name unless it is an export failure.
    static std::shared_ptr<CompositeStatus> buildStatus(const std::shared_ptr<const KvException>& failure);
    /// A message without the leading nested-exception prefix.
    static QString cleanMessage(const QString& message);
    /// The error box for a status: `message` with the status's message as
    /// the reason, the information, warning and error children as details.
    /// Blocks until closed (GUI thread only).
    static void showStatusDialog(QWidget* shell, const QString& title, const QString& message,
                                 const CompositeStatus& status);
};
