/*
 * Decodes the whole file once into a single text and scans that text again for each query. A null
 * text marks a file that could not be read or decoded, while an empty one is a loaded file without
 * entries; the queries depend on this difference.
 */
#include "UnicodeIniFile.h"

#include "JavaString.h"
#include "StreamUtil.h"

#include <QStringDecoder>

UnicodeIniFile::UnicodeIniFile(const QString& path)
{
    try {
        m_text = decodeUtf16(StreamUtil::readFile(path));
    } catch (...) {
        // A missing or unreadable file is an ordinary state of this reader.
        m_text = QString();
    }
}

QString UnicodeIniFile::decodeUtf16(const QByteArray& bytes)
{
    // UTF-16 units are two bytes long, so an odd count cannot be a complete text.
    if (bytes.size() % 2 != 0)
        return QString();
    QByteArray body = bytes;
    QStringConverter::Encoding order = QStringConverter::Utf16BE;
    if (bytes.startsWith("\xFE\xFF")) {
        body = bytes.mid(2);
    } else if (bytes.startsWith("\xFF\xFE")) {
        order = QStringConverter::Utf16LE;
        body = bytes.mid(2);
    }
    QStringDecoder decoder(order, QStringConverter::Flag::Stateless);
    // The conversion happens on assignment to the QString, so the error state is meaningful only
    // after this line.
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return QString();
    // Keeps an empty file, or one holding just a byte-order mark, from looking like a failed load.
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

QStringList UnicodeIniFile::lines() const
{
    // The end of the text ends the last line too: a file without a final
    // line feed keeps its last entry.
    QStringList result;
    qsizetype start = 0;
    while (start < m_text.size()) {
        qsizetype end = m_text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = m_text.size();
        result << JavaString::trim(m_text.mid(start, end - start));
        start = end + 1;
    }
    return result;
}

QString UnicodeIniFile::getValue(const QString& section, const QString& key) const
{
    if (m_text.isNull())
        return QString();
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    bool inSection = false;
    for (const QString& line : lines()) {
        if (line.startsWith(QLatin1Char('['))) {
            // A line starting with "[" ends the current section even if it is malformed, and a
            // repeated header opens the section again.
            inSection = line == header;
            continue;
        }
        if (!inSection)
            continue;
        // Only the first "=" separates: "a=b=c" has the key "a" and the value "b=c".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (JavaString::trim(line.left(eq)) == key)
            return JavaString::trim(line.mid(eq + 1));
    }
    return QStringLiteral("");
}

QStringList UnicodeIniFile::getSectionNames(const QString& prefix) const
{
    QStringList names;
    if (m_text.isNull())
        return names;
    // The bracket is part of the comparison, so the prefix has to match from the first character
    // of the name; an empty prefix selects all sections.
    const QString start = QLatin1Char('[') + prefix;
    for (const QString& line : lines()) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.startsWith(start)
            && line.size() >= 2)
            names << line.mid(1, line.size() - 2);
    }
    return names;
}
