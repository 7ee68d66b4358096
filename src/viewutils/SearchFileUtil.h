#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class ProgressMonitor;
class QWidget;

/// Finds a file by name in a folder tree the user picks.
class SearchFileUtil {
public:
    /// Lets the user pick one of the found paths; null when none was chosen.
    using PathChooser = std::function<QString(QWidget* parent, const QStringList& paths)>;
    /// The program's selection dialog replaces the plain list; an empty
    /// chooser restores it.
    static void setPathChooser(PathChooser chooser);

    /// Asks for a folder, searches it for `fileName` (ignoring case) under a
    /// cancellable progress dialog and lets the user pick one of the found
    /// paths not in `skip`. Null when nothing was chosen or found.
    static QString chooseAndSearch(QWidget* parent, const QString& fileName, const QStringList& skip);

    /// Adds the absolute path of every file named `fileName` (ignoring case)
    /// below `folder` to `results`: first the folder's own files, then its
    /// sub-folders in turn. Entries in `skip` are passed over; links to
    /// folders are not followed. Stops when the monitor is cancelled.
    static void searchFiles(const QString& folder, const QString& fileName, QStringList& results, const QStringList& skip,
                            ProgressMonitor& monitor);
    static void searchFilesInFolder(const QString& folder, const QString& fileName, QStringList& results,
                                    const QStringList& skip, ProgressMonitor& monitor)
    {
        searchFiles(folder, fileName, results, skip, monitor);
    }
};
