#include "PropertiesReader.h"

#include "KvException.h"

#include <QIODevice>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\f';
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Undoes the escapes of one key or value.
QString unescape(QStringView in)
{
    QString out;
    out.reserve(in.size());
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = in[i];
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= n)
            break; // a lone backslash at the very end stands for nothing
        c = in[i];
        if (c == u'u') {
            if (i + 4 >= n)
                throw IllegalArgumentException(QStringLiteral("Malformed \\uxxxx encoding."));
            int value = 0;
            for (int k = 1; k <= 4; ++k) {
                const int h = hexValue(in[i + k]);
                if (h < 0)
                    throw IllegalArgumentException(QStringLiteral("Malformed \\uxxxx encoding."));
                value = value * 16 + h;
            }
            out += QChar(static_cast<char16_t>(value));
            i += 4;
        } else if (c == u't') {
            out += u'\t';
        } else if (c == u'r') {
            out += u'\r';
        } else if (c == u'n') {
            out += u'\n';
        } else if (c == u'f') {
            out += u'\f';
        } else {
            out += c;
        }
    }
    return out;
}

void parseLogicalLine(QStringView line, QHash<QString, QString>& target)
{
    const qsizetype limit = line.size();
    qsizetype keyLen = 0;
    qsizetype valueStart = limit;
    bool hasSep = false;
    bool precedingBackslash = false;
    while (keyLen < limit) {
        const QChar c = line[keyLen];
        if ((c == u'=' || c == u':') && !precedingBackslash) {
            valueStart = keyLen + 1;
            hasSep = true;
            break;
        }
        if (isBlank(c) && !precedingBackslash) {
            valueStart = keyLen + 1;
            break;
        }
        precedingBackslash = (c == u'\\') ? !precedingBackslash : false;
        ++keyLen;
    }
    while (valueStart < limit) {
        const QChar c = line[valueStart];
        if (!isBlank(c)) {
            if (!hasSep && (c == u'=' || c == u':'))
                hasSep = true;
            else
                break;
        }
        ++valueStart;
    }
    target.insert(unescape(line.left(keyLen)), unescape(line.mid(valueStart)));
}

} // namespace

void PropertiesReader::loadInto(const QString& text, QHash<QString, QString>& target)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    QString logical;
    while (i < n) {
        // Start of a natural line that begins a logical line.
        while (i < n && isBlank(text[i]))
            ++i;
        if (i >= n)
            break;
        QChar c = text[i];
        if (c == u'\n' || c == u'\r') {
            ++i;
            continue;
        }
        const bool comment = (c == u'#' || c == u'!');
        logical.clear();
        for (;;) {
            const qsizetype begin = i;
            while (i < n && text[i] != u'\n' && text[i] != u'\r')
                ++i;
            const QStringView natural = QStringView(text).mid(begin, i - begin);
            // Line end: CR LF counts as one.
            if (i < n) {
                if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                    i += 2;
                else
                    ++i;
            }
            if (comment)
                break; // comments never continue
            qsizetype backslashes = 0;
            for (qsizetype k = natural.size() - 1; k >= 0 && natural[k] == u'\\'; --k)
                ++backslashes;
            if (backslashes % 2 == 0) {
                logical += natural;
                break;
            }
            logical += natural.left(natural.size() - 1);
            if (i >= n)
                break;
            while (i < n && isBlank(text[i]))
                ++i;
        }
        if (!comment)
            parseLogicalLine(logical, target);
    }
}

QHash<QString, QString> PropertiesReader::loadText(const QString& text)
{
    QHash<QString, QString> result;
    loadInto(text, result);
    return result;
}

QHash<QString, QString> PropertiesReader::load(const QByteArray& iso88591)
{
    return loadText(QString::fromLatin1(iso88591));
}

QHash<QString, QString> PropertiesReader::load(QIODevice& in)
{
    if (!in.isOpen() && !in.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Cannot read properties: ") + in.errorString());
    const QByteArray bytes = in.readAll();
    if (bytes.isEmpty() && !in.atEnd())
        throw IOException(QStringLiteral("Cannot read properties: ") + in.errorString());
    return load(bytes);
}
