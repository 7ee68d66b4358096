#pragma once

#include "util/ChosenFileReader.h"

#include <QString>

class QWidget;

/// Lets the user pick a file and returns its whole content as text.
class FileDialogHelper {
public:
    /// The chosen file's text (UTF-8, or Windows-1252 where the bytes are
    /// not valid UTF-8); null when nothing was chosen or the file is missing,
    /// no regular file, unreadable, larger than the limit, empty or fails to
    /// load, each reported in a box.
    static QString readFileContent(QWidget* parent);
    /// The same for a path already chosen.
    static QString readChosenFile(QWidget* parent, const QString& path,
                                  qint64 maxBytes = ChosenFileReader::DEFAULT_MAX_BYTES);
};
