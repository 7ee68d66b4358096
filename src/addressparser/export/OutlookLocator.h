#pragma once

#include <QByteArray>
#include <QString>

/// Finds the Outlook program from the Office part of the registry. Where
/// there is no registry it finds nothing.
class OutlookLocator {
public:
    /// The full path of the Outlook program, or a null text.
    static QString findOutlookPath();

    /// The install root of an Outlook key in a registry export (UTF-16 with
    /// byte-order mark, as the registry editor writes it): the Path value on
    /// the line after an install-root header of an Outlook key, backslashes
    /// undoubled; a null text when there is none.
    static QString installRootFromExport(const QByteArray& exportBytes);
    /// installRootFromExport + "outlook.exe" when that file exists, else null.
    static QString outlookPathFromExport(const QByteArray& exportBytes);
};
