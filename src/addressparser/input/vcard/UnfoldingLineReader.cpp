/*
 * Turns the bytes of a device into logical vCard lines, with folds and soft breaks taken out. The
 * first character asked for makes load() read and decode the whole device; after that readLine()
 * works on the decoded text through readChar() and one pushed-back character. m_more starts true
 * and falls only when a read meets the end of the text, so a caller loops on hasMore() and must
 * still use the line that turned it false.
 */
#include "UnfoldingLineReader.h"

#include "VCardFormatException.h"
#include "VCardTextDecoder.h"
#include "util/KvException.h"

namespace {
bool isBreak(int c) { return c == '\r' || c == '\n'; }
bool isFoldBlank(int c) { return c == ' ' || c == '\t'; }

// Whether the head of a content line (name and parameters, before the first
// ':') marks its value as quoted-printable, in either form writers use.
bool isQuotedPrintableHead(QStringView head)
{
    // What stands before the first ";" is the property name and is never taken for a parameter.
    // "NOTE" gives false, "NOTE;ENCODING=QUOTED-PRINTABLE" and "NOTE;QUOTED-PRINTABLE" give true.
    const qsizetype firstSemicolon = head.indexOf(u';');
    if (firstSemicolon < 0)
        return false;
    for (QStringView piece : head.mid(firstSemicolon + 1).split(u';')) {
        piece = piece.trimmed();
        if (piece.compare(u"QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0
            || piece.compare(u"ENCODING=QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
} // namespace

// A null name is replaced, because a null m_encoding is what the other constructor leaves and what
// the decoder takes as the file-text rule. An unknown name fails here, before a byte is read.
UnfoldingLineReader::UnfoldingLineReader(QIODevice& in, const QString& encodingName)
    : m_in(in), m_encoding(encodingName.isNull() ? QStringLiteral("") : encodingName)
{
    if (!VCardTextDecoder::isKnownEncoding(m_encoding))
        throw UnsupportedEncodingException(QStringLiteral("Encoding ") + m_encoding + QStringLiteral("not supported."));
}

UnfoldingLineReader::UnfoldingLineReader(QIODevice& in) : m_in(in) {}

void UnfoldingLineReader::load()
{
    // Set before anything can throw: after a failed load the next readChar() finds an empty text
    // and returns -1 instead of loading again.
    m_loaded = true;
    if (!m_in.isOpen() || !m_in.isReadable())
        throw IOException(QStringLiteral("Stream closed"));
    const QByteArray bytes = m_in.readAll();
    m_text = VCardTextDecoder::decode(bytes, m_encoding);
}

int UnfoldingLineReader::readChar()
{
    if (m_hasPushedBack) {
        m_hasPushedBack = false;
        return m_pushedBack;
    }
    if (!m_loaded)
        load();
    if (m_pos >= m_text.size())
        return -1;
    return m_text.at(m_pos++).unicode();
}

void UnfoldingLineReader::unread(int c)
{
    // There is one slot only: a second unread() without a readChar() between them would overwrite
    // the first character.
    m_pushedBack = c;
    m_hasPushedBack = true;
}

QString UnfoldingLineReader::readLine()
{
    QString buffer;
    buffer.reserve(100);
    bool softBreak = false;
    // Only a quoted-printable value knows soft breaks: elsewhere a final
    // "=" is part of the value (Base64 padding, "a=b=").
    bool valueStarted = false;
    bool quotedPrintable = false;
    auto endOfText = [&]() {
        m_more = false;
        return buffer;
    };
    for (;;) {
        const int c = readChar();
        if (c < 0)
            return endOfText();
        if (c == ':' && !valueStarted) {
            valueStarted = true;
            // The ":" is not appended yet, so the buffer holds just the head, with its folds
            // already joined.
            quotedPrintable = isQuotedPrintableHead(buffer);
        }
        if (c == '=' && quotedPrintable) {
            const int d = readChar();
            if (d < 0)
                return endOfText();
            // The "=" of a soft break is dropped and the break goes back, so that the break branch
            // below handles it. In "=3D" the "=" is kept and the "3" goes back.
            if (isBreak(d)) {
                softBreak = true;
            } else {
                buffer.append(QLatin1Char('='));
                softBreak = false;
            }
            unread(d);
            continue;
        }
        // A break ends the line only once the text after it is known. "TEL:1", CR, LF, blank, "2"
        // becomes "TEL:12": the break and the one blank are swallowed. A break that closes the
        // text runs into endOfText(), so no extra empty line follows it.
        if (isBreak(c)) {
            const int d = readChar();
            if (d < 0)
                return endOfText();
            if (isFoldBlank(d))
                continue;
            if (isBreak(d)) {
                const int e = readChar();
                if (e < 0)
                    return endOfText();
                if (isFoldBlank(e))
                    continue;
                // A blank line: the line ends here and the next read gives
                // the empty line, which the card parser judges.
                if (isBreak(e)) {
                    unread(e);
                    return buffer;
                }
                if (softBreak) {
                    buffer.append(QChar(e));
                    softBreak = false;
                    continue;
                }
                unread(e);
                return buffer;
            }
            unread(d);
            return buffer;
        }
        buffer.append(QChar(c));
    }
}
