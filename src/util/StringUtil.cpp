/*
 * Cuts, joins, trims, searches and reformats text in free functions that share no mutable state.
 * Results keep null (absent) apart from empty (nothing left), and which of the two comes back for
 * an exhausted text differs between functions, so changing one changes what isNull tells its
 * callers. Simple variants delegate: splitInto cuts with split, splitTrimmed with splitAtAnyChar,
 * and findDigitRun combines the two digit searches. The wrap functions hand over to TextWrap,
 * while wrapWords lays out its lines here. Positions and lengths count UTF-16 units.
 */
#include "StringUtil.h"

#include "JavaString.h"
#include "KvException.h"
#include "TextWrap.h"

#include <QStringDecoder>
#include <QStringEncoder>

using JavaString::isLetter;
using JavaString::isLetterOrDigit;
using JavaString::isWhitespace;
using JavaString::toLowerCase;
using JavaString::trim;

namespace {
// Accepts 0 to 9 only; digits of other scripts do not count, which keeps the index searches below
// to ASCII numbers.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// An empty but non-null text. A default-constructed QString is null and would read as absent.
QString emptyText()
{
    return QString("");
}
} // namespace

namespace StringUtil {

QStringList split(const QString& text, const QString& separator)
{
    QStringList pieces;
    if (text.isEmpty())
        return pieces;
    if (separator.isEmpty()) {
        pieces << text;
        return pieces;
    }
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(separator, from); at >= 0; at = text.indexOf(separator, from)) {
        pieces << text.mid(from, at - from);
        from = at + separator.size();
    }
    // The rest after the last separator is a piece even when empty: "a;b;" at ";" gives "a", "b"
    // and "", and ";" alone gives two empty pieces.
    pieces << (from == text.size() ? emptyText() : text.mid(from));
    // mid() of an exact range can yield null; keep empty pieces empty, not absent.
    for (QString& p : pieces)
        if (p.isNull())
            p = emptyText();
    return pieces;
}

QStringList splitInto(const QString& text, const QString& separator, bool strip, QStringList* target)
{
    QStringList local;
    QStringList& out = target ? *target : local;
    if (text.isNull())
        return out;
    // An empty separator bypasses split, so an empty text without strip still adds one empty piece
    // here, whereas split would return none for it.
    const QStringList pieces = separator.isEmpty() ? QStringList{text} : split(text, separator);
    for (const QString& p : pieces) {
        if (strip) {
            const QString s = JavaString::strip(p);
            if (!s.isEmpty())
                out << s;
        } else {
            out << p;
        }
    }
    // Returned by value: with a target given, the result also holds whatever the target contained
    // before the call.
    return out;
}

QStringList splitToList(const QString& text, const QString& separator, bool strip)
{
    return splitInto(text, separator, strip, nullptr);
}

QStringList splitTrimmed(const QString& text, const QString& separatorChars)
{
    QStringList out;
    for (const QString& piece : splitAtAnyChar(text, separatorChars)) {
        const QString token = trim(piece);
        if (!token.isEmpty())
            out << token;
    }
    return out;
}

QStringList splitAtAnyChar(const QString& text, const QString& separatorChars)
{
    QStringList out;
    if (text.isNull())
        return out;
    // Null and empty separatorChars differ: null selects whitespace, while an empty set matches no
    // character and leaves the whole text as one piece.
    auto isSeparator = [&](QChar c) { return separatorChars.isNull() ? isWhitespace(c) : separatorChars.contains(c); };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && isSeparator(text.at(i)))
            ++i;
        const qsizetype begin = i;
        while (i < n && !isSeparator(text.at(i)))
            ++i;
        if (i > begin)
            out << text.mid(begin, i - begin);
    }
    return out;
}

QStringList trimAll(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts) {
        if (t.isNull())
            continue;
        const QString s = trim(t);
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

std::optional<QHash<QString, QString>> parseKeyValues(const QString& text, const QString& pairSeparator,
                                                      const QString& keyValueSeparator, bool stripValues)
{
    if (text.isNull())
        return std::nullopt;
    QHash<QString, QString> map;
    if (pairSeparator.isEmpty() || keyValueSeparator.isEmpty()) {
        // Without usable separators the whole stripped text becomes the single key. Keys taken
        // from pairs further down are not stripped.
        map.insert(JavaString::strip(text), emptyText());
        return map;
    }
    for (const QString& piece : split(text, pairSeparator)) {
        const qsizetype at = piece.indexOf(keyValueSeparator);
        // A piece with no key-value separator, or with one at its very start, becomes a key as a
        // whole with an empty value. Cutting "a=1;b;=2" at ";" and "=" gives a with "1", b with ""
        // and "=2" with "".
        if (at <= 0) {
            map.insert(piece, emptyText());
            continue;
        }
        QString value = piece.mid(at + keyValueSeparator.size());
        if (value.isNull())
            value = emptyText();
        if (stripValues && !value.isEmpty())
            value = JavaString::strip(value);
        // Only the first key-value separator cuts, so "a=b=c" stores "b=c" under a. A repeated key
        // overwrites the earlier value.
        map.insert(piece.left(at), value);
    }
    return map;
}

QStringList toList(const QStringList& array)
{
    return array;
}

QString joinNonNull(const QStringList& values, const QString& separator)
{
    QString out("");
    // A flag rather than a test for empty output, because an empty first element still counts: ""
    // and "b" joined with "," give ",b".
    bool first = true;
    for (const QString& v : values) {
        if (v.isNull())
            continue;
        if (!first && !separator.isNull())
            out += separator;
        first = false;
        out += v;
    }
    return out;
}

QString joinRange(const QStringList& array, int start, int end, const QString& separator)
{
    // An invalid range gives the empty text as a whole; it is not clamped to the elements that do
    // exist.
    if (array.isEmpty() || start >= end || start < 0 || start > array.size() || end > array.size())
        return emptyText();
    QString out("");
    for (int i = start; i < end; ++i) {
        if (i > start)
            out += separator;
        out += array.at(i);
    }
    return out;
}

QString joinFrom(const QStringList& array, int start, const QString& separator)
{
    return joinRange(array, start, static_cast<int>(array.size()), separator);
}

void appendSeparated(QString& buffer, const QString& text, const QString& separator)
{
    if (text.isNull())
        return;
    // The separator depends on the buffer, not on the text: appending "" to "a" with "," leaves
    // "a,", while an empty buffer gets no leading separator.
    if (!separator.isNull() && !buffer.isEmpty())
        buffer += separator;
    buffer += text;
}

QString nullToEmpty(const QString& text)
{
    return text.isNull() ? emptyText() : text;
}

QString trimToNull(const QString& text)
{
    const QString t = trim(text);
    return t.isEmpty() ? QString() : t;
}

QString trimLeading(const QString& text)
{
    return JavaString::trimLeading(text);
}

QString lettersOnly(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString kept;
    for (QChar c : text)
        if (isLetter(c))
            kept += c;
    kept = trim(kept);
    // Text without a single letter comes back absent, unlike trimToLetters, which gives the empty
    // text in that case.
    return kept.isEmpty() ? QString() : kept;
}

// Cuts both ends back to the outermost characters that keep accepts and leaves everything between
// them alone: "12ab3c!" with isLetter gives "ab3c". If nothing is accepted, the first loop runs to
// the end, the second has nothing to do, and the result is empty.
static QString trimWhile(const QString& text, bool (*keep)(QChar))
{
    if (text.isEmpty())
        return text;
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && !keep(text.at(begin)))
        ++begin;
    while (end > begin && !keep(text.at(end - 1)))
        --end;
    return begin == end ? emptyText() : text.mid(begin, end - begin);
}

QString trimToLetters(const QString& text)
{
    return trimWhile(text, &isLetter);
}

QString trimToLettersOrDigits(const QString& text)
{
    return trimWhile(text, &isLetterOrDigit);
}

QString stripChar(const QString& text, QChar c)
{
    return stripChars(text, QString(c));
}

QString stripChars(const QString& text, const QString& chars)
{
    if (text.isEmpty())
        return text;
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && chars.contains(text.at(begin)))
        ++begin;
    while (end > begin && chars.contains(text.at(end - 1)))
        --end;
    // Nothing to cut: the text itself is returned without building a new one. A null set of chars
    // also ends here, as it contains no character.
    if (begin == 0 && end == text.size())
        return text;
    return begin == end ? emptyText() : text.mid(begin, end - begin);
}

QString stripTrailingChars(const QString& text, const QString& chars)
{
    if (text.isEmpty() || chars.isEmpty())
        return text;
    qsizetype end = text.size();
    while (end > 0 && chars.contains(text.at(end - 1)))
        --end;
    if (end == text.size())
        return text;
    return end == 0 ? emptyText() : text.left(end);
}

// The characters come first and the text second, the reverse of stripChars. Both are QStrings, so
// swapped arguments still compile.
QString removeChars(const QString& chars, const QString& text)
{
    if (chars.isEmpty() || text.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!chars.contains(c))
            out += c;
    return out.isNull() ? emptyText() : out;
}

QString removeLineBreaksAndTabs(const QString& text)
{
    static const QString breaks = QStringLiteral("\t\r\n");
    return removeChars(breaks, text);
}

QString tabsToBlanks(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString out = text;
    out.replace(u'\t', u' ');
    return out;
}

QString replaceLastLineBreak(const QString& text)
{
    const qsizetype at = text.isEmpty() ? -1 : text.lastIndexOf(u'\n');
    if (at < 0)
        return text;
    // Only the last line feed becomes a full stop; earlier ones stay, so "a\nb\nc" turns into
    // "a\nb.c".
    return text.left(at) + u'.' + text.mid(at + 1);
}

QString stripPrefixIgnoreCase(const QString& text, const QString& prefix)
{
    if (text.isNull())
        return text;
    const QString t = trim(text);
    if (t.isEmpty())
        return QString();
    // No word boundary is required after the prefix: "Drive" with "dr" leaves "ive". Without a
    // match the result is still the trimmed text.
    if (prefix.isNull() || !toLowerCase(t).startsWith(toLowerCase(prefix)))
        return t;
    const QString rest = trim(t.mid(prefix.size()));
    return rest.isEmpty() ? QString() : rest;
}

QString stripPrefixes(const QString& text, const QStringList& prefixes)
{
    if (text.isNull() || prefixes.isEmpty())
        return text;
    QString current = text;
    bool changed = true;
    // Each restart follows a shortening of the text, by trimming or by removing a word, so the
    // loop ends. With the words "dr." and "prof.", "Prof. Dr. X" first loses "Prof.", then the
    // scan begins again and "dr." matches, leaving "X".
    while (changed) {
        changed = false;
        for (const QString& word : prefixes) {
            const QString t = trim(current);
            if (t.isEmpty())
                return QString();
            if (t.size() != current.size()) {
                current = t;
                changed = true;
                break;
            }
            if (word.isNull() || !toLowerCase(current).startsWith(toLowerCase(word)))
                continue;
            current = trim(current.mid(word.size()));
            if (current.isEmpty())
                return QString();
            // An empty word would never shorten the text: it must not restart the scan.
            changed = !word.isEmpty();
            if (changed)
                break;
        }
    }
    return current;
}

bool startsWith(const QString& text, const QString& prefix, bool ignoreCase)
{
    // An empty text starts with nothing, not even with an empty prefix; a non-empty text does
    // start with an empty prefix.
    if (text.isEmpty() || prefix.isNull())
        return false;
    if (ignoreCase)
        return toLowerCase(text).startsWith(toLowerCase(prefix));
    return text.startsWith(prefix);
}

bool startsWithAny(const QString& text, const QStringList& prefixes, bool ignoreCase)
{
    if (text.isEmpty() || prefixes.isEmpty())
        return false;
    for (const QString& p : prefixes)
        if (startsWith(text, p, ignoreCase))
            return true;
    return false;
}

bool containsWord(const QString& text, const QString& word)
{
    if (text.isNull() || word.isNull())
        return false;
    const qsizetype at = text.indexOf(word);
    if (at < 0)
        return false;
    if (word.size() == text.size())
        return true;
    const qsizetype after = at + word.size();
    // Only the blank character bounds a word, not a tab or punctuation: "Anna" is not found as a
    // word in "Anna, Bob".
    const bool startOk = at == 0 || text.at(at - 1) == u' ';
    const bool endOk = after == text.size() || text.at(after) == u' ';
    return startOk && endOk;
}

int indexOfFirstDigit(const QString& text)
{
    return indexOfDigit(text, 0);
}

int indexOfDigit(const QString& text, int start)
{
    // A negative start counts as 0, and a start past the end gives -1 because the loop never runs.
    for (qsizetype i = qMax(0, start); i < text.size(); ++i)
        if (isAsciiDigit(text.at(i)))
            return static_cast<int>(i);
    return -1;
}

int indexOfNonDigit(const QString& text, int start)
{
    for (qsizetype i = qMax(0, start); i < text.size(); ++i)
        if (!isAsciiDigit(text.at(i)))
            return static_cast<int>(i);
    return -1;
}

std::optional<std::pair<int, int>> findDigitRun(const QString& text)
{
    const int first = indexOfFirstDigit(text);
    if (first < 0)
        return std::nullopt;
    const int after = indexOfNonDigit(text, first);
    // The non-digit search returns the index just behind the run, hence the minus one: "ab123c"
    // gives 2 and 5, so the range is 2 to 4. With -1 the run reaches the end of the text, and
    // "ab12" gives 2 to 3.
    return std::make_pair(first, after < 0 ? static_cast<int>(text.size()) - 1 : after - 1);
}

QString tailFromSecondLast(const QString& text, QChar c)
{
    if (text.isNull())
        return text;
    const qsizetype last = text.lastIndexOf(c);
    if (last < 0)
        return text;
    // Qt takes a start of -1 as the last character, so without the guard a match at index 0 would
    // be found again as its own predecessor. "a/b/c" at "/" gives "/b/c"; "a/b" has one match and
    // gives "/b".
    const qsizetype secondLast = last > 0 ? text.lastIndexOf(c, last - 1) : -1;
    return text.mid(secondLast >= 0 ? secondLast : last);
}

QString indent(const QString& text, int count)
{
    return QString(qMax(0, count), u' ') + (text.isNull() ? QStringLiteral("null") : text);
}

QString abbreviate(const QString& text, int maxWidth)
{
    const QString t = text.isNull() ? emptyText() : trim(text);
    // Strictly shorter: a text of exactly maxWidth characters is abbreviated too.
    if (t.size() < maxWidth)
        return t;
    // Three characters are set aside for the dots and the rest is halved, rounding down: a width
    // of 11 keeps 4 + 4, a width of 10 keeps 3 + 3 and gives 9 characters. The lower bound of 2
    // keeps one character at each end, so the result has at least 5 characters for a long text
    // even if maxWidth is smaller.
    const int half = qMax(maxWidth - 3, 2) / 2;
    return t.left(half) + QStringLiteral("...") + t.right(half);
}

QStringList wrapWords(const QString& text, int width)
{
    if (width <= 0)
        throw IllegalArgumentException(QStringLiteral("Size have to be greater then 0"));
    QStringList lines;
    if (text.isNull())
        return lines;
    // A text shorter than the width is returned unchanged with its inner whitespace; from the
    // width upwards, runs of whitespace between words collapse to one blank.
    if (text.size() < width) {
        lines << text;
        return lines;
    }
    // Split on whitespace runs; text starting with whitespace yields an empty first word.
    QStringList words;
    {
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype begin = i;
            while (i < n && !isWhitespace(text.at(i)))
                ++i;
            if (i > begin || begin == 0)
                words << (i > begin ? text.mid(begin, i - begin) : emptyText());
            while (i < n && isWhitespace(text.at(i)))
                ++i;
        }
    }
    QString line("");
    bool firstWord = true;
    for (QString word : words) {
        const int blank = firstWord ? 0 : 1;
        // The joining blank counts towards the width, and a line may fill it exactly. After an
        // empty first word the next one still gets its blank, so leading whitespace survives as
        // one blank if there is room.
        if (line.size() + word.size() + blank <= width) {
            if (!firstWord)
                line += u' ';
            line += word;
        } else {
            if (!line.isEmpty())
                lines << line;
            line = emptyText();
            // A word longer than the width is cut into full lines, and its remainder opens the
            // next line, which later words may join: "abcdefg h" at width 3 gives "abc", "def" and
            // "g h".
            while (word.size() > width) {
                lines << word.left(width);
                word = word.mid(width);
            }
            line = word.isNull() ? emptyText() : word;
        }
        firstWord = false;
    }
    // Text of whitespace alone, once as long as the width, leaves the line empty here and so
    // produces no lines.
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QString wrap(const QString& text, int width, const QString& lineSeparator)
{
    return TextWrap::wrap(text, width, lineSeparator);
}

QString wrapLines(const QString& text, int width)
{
    return TextWrap::wrap(text, width, QStringLiteral("\n"));
}

QString toUnicodeEscapes(const QString& text, const QString& charsetName)
{
    if (text.isNull())
        return text;
    QByteArray bytes;
    if (charsetName.isNull()) {
        bytes = text.toLocal8Bit();
    } else {
        const QString name = charsetName.toLower();
        if (name == QLatin1String("8859_1") || name == QLatin1String("iso8859_1"))
            bytes = text.toLatin1();
        else {
            QStringEncoder encoder(charsetName.toLatin1().constData());
            if (!encoder.isValid())
                throw IllegalArgumentException(QStringLiteral("Unsupported encoding: ") + charsetName);
            bytes = encoder.encode(text);
        }
    }
    const QString decoded = QString::fromUtf8(bytes);
    QString out;
    out.reserve(decoded.size() * 6);
    // Works per UTF-16 unit, so a character beyond U+FFFF appears as two escapes, one for each
    // surrogate.
    for (QChar c : decoded)
        out += QStringLiteral("\\u") + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out;
}

QString byteSizeText(qint64 bytes)
{
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = 1024 * 1024;
    // Megabytes are tested first because a whole number of them is also a whole number of
    // kilobytes. 2097152 gives "2 MB", 1049600 gives "1025 KB" and 1536 stays "1536 bytes".
    if (bytes >= mb && bytes % mb == 0)
        return QStringLiteral("%1 MB").arg(bytes / mb);
    if (bytes >= kb && bytes % kb == 0)
        return QStringLiteral("%1 KB").arg(bytes / kb);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QStringList cutAtUnescaped(const QString& value, QChar separator)
{
    QStringList pieces;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash takes the next character with it, so an escaped separator never reaches the
        // test below, and neither does the second half of an escaped backslash: "a\;b;c" is cut
        // once, after b, and "a\\;b" is cut at its semicolon. A lone backslash at the end has no
        // partner and is handled like other characters.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            current += c;
            current += value.at(++i);
        } else if (c == separator) {
            pieces.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece is added even when empty, so an empty value gives one piece and a trailing
    // separator adds one more.
    pieces.append(current);
    return pieces;
}

} // namespace StringUtil
