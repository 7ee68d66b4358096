#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

/// Writer of .properties text, the counterpart of
/// PropertiesReader: what it writes reads back to the same keys and values.
class PropertiesWriter {
public:
    /// "#" + header line when the header is not null, then "#" + date line,
    /// then key=value per entry; every line ends with CR LF. Pure ASCII
    /// (everything outside 0x20..0x7E is a \uXXXX escape), so the bytes are
    /// valid ISO-8859-1.
    static QByteArray write(const QHash<QString, QString>& values, const QString& header,
                            const QDateTime& when = QDateTime::currentDateTime());
    /// One key or value escaped; `isKey` escapes every blank, otherwise only a leading one.
    static QString escape(const QString& text, bool isKey);
    /// "Sat Dec 26 05:00:09 UTC 2026".
    static QString dateLine(const QDateTime& when);
};
