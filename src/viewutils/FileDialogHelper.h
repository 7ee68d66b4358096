#pragma once

#include <QString>

class QWidget;

/// Lets the user pick a file and returns its whole content as text.
class FileDialogHelper {
public:
    /// The chosen file's text (UTF-8, or Windows-1252 where the bytes are
    /// not valid UTF-8); null when nothing was chosen or the file is missing,
    /// unreadable, empty or fails to load, each reported in a box.
    static QString readFileContent(QWidget* parent);
};
