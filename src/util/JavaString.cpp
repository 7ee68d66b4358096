#include "JavaString.h"

#include "KvException.h"

#include <QLocale>
#include <QStringList>

namespace JavaString {

QString trim(const QString& s)
{
    if (s.isNull())
        return s;
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 0x20)
        --end;
    if (begin == 0 && end == s.size())
        return s;
    return s.mid(begin, end - begin);
}

QString trimLeading(const QString& s)
{
    if (s.isNull())
        return s;
    qsizetype begin = 0;
    while (begin < s.size() && s.at(begin).unicode() <= 0x20)
        ++begin;
    return begin == 0 ? s : s.mid(begin);
}

bool isWhitespace(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 0x09 && u <= 0x0D) || (u >= 0x1C && u <= 0x1F))
        return true;
    // No-break spaces must stay inside tokens (figures, names with fixed blanks).
    if (u == 0x00A0 || u == 0x2007 || u == 0x202F)
        return false;
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString strip(const QString& s)
{
    if (s.isNull())
        return s;
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isWhitespace(s.at(begin)))
        ++begin;
    while (end > begin && isWhitespace(s.at(end - 1)))
        --end;
    if (begin == 0 && end == s.size())
        return s;
    return s.mid(begin, end - begin);
}

bool isLetter(QChar c)
{
    switch (c.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return true;
    default:
        return false;
    }
}

bool isLetterOrDigit(QChar c)
{
    return isLetter(c) || c.category() == QChar::Number_DecimalDigit;
}

qint32 hashCode(const QString& s)
{
    quint32 h = 0;
    for (QChar c : s)
        h = 31u * h + c.unicode();
    return static_cast<qint32>(h);
}

namespace {

/// Plain ASCII changes case the same way in every language but the Turkic
/// ones (dotted and dotless i), and it is most of what the parser lowers:
/// such text skips the locale's full case mapping.
bool asciiCaseRulesHold(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    return language != QLocale::Turkish && language != QLocale::Azerbaijani;
}

/// What one pass over a text tells about changing its case the ASCII way.
struct AsciiScan {
    bool ascii = true;   // every unit below U+0080
    bool change = false; // some letter in the range to move
    bool turkic = false; // holds the one letter the Turkic languages move otherwise
};

AsciiScan scanAscii(QStringView s, char16_t from, char16_t turkicLetter)
{
    // No early exit: the loop is short and runs on whole words at a time.
    char16_t bits = 0;
    bool change = false;
    bool turkic = false;
    const char16_t* p = s.utf16();
    for (qsizetype i = 0, n = s.size(); i < n; ++i) {
        const char16_t u = p[i];
        bits |= u;
        change |= char16_t(u - from) < 26;
        turkic |= u == turkicLetter;
    }
    return AsciiScan{bits < 0x80, change, turkic};
}

/// Whether the default locale changes the case of a scanned ASCII text the
/// plain way. Only the Turkic "I"/"i" depends on the language, so the
/// locale is asked only when the text holds that letter.
bool asciiWaySuits(const AsciiScan& scan)
{
    return scan.ascii && (!scan.turkic || asciiCaseRulesHold(QLocale()));
}

/// The text with every ASCII letter in [from, from + 25] moved by `shift`,
/// or null when the default locale must decide. Unchanged text is returned
/// as it is, without a copy.
QString asciiCase(const QString& s, char16_t from, int shift, char16_t turkicLetter)
{
    const AsciiScan scan = scanAscii(s, from, turkicLetter);
    if (!asciiWaySuits(scan))
        return QString();
    if (!scan.change)
        return s;
    QString out = s;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (char16_t(u - from) < 26)
            c = QChar(char16_t(u + shift));
    }
    return out;
}

} // namespace

QString toLowerCase(const QString& s)
{
    if (s.isNull())
        return s;
    QString ascii = asciiCase(s, u'A', 'a' - 'A', u'I');
    if (!ascii.isNull())
        return ascii;
    return QLocale().toLower(s);
}

bool toLowerCaseAscii(QStringView s, char16_t* out)
{
    if (!asciiWaySuits(scanAscii(s, u'A', u'I')))
        return false;
    const char16_t* p = s.utf16();
    for (qsizetype i = 0, n = s.size(); i < n; ++i)
        out[i] = char16_t(p[i] - u'A') < 26 ? char16_t(p[i] + ('a' - 'A')) : p[i];
    return true;
}

bool lowerCaseStartsWith(const QString& text, const QString& prefix)
{
    const auto fullCase = [&] { return toLowerCase(text).startsWith(toLowerCase(prefix)); };
    if (text.isNull() || prefix.isNull())
        return fullCase();
    // Only as much of the text as the prefix can cover counts, and the one
    // character after it (the case of a letter may depend on what follows).
    // Where that much is plain ASCII, its lower case is the ASCII one,
    // character for character.
    const qsizetype seen = qMin(text.size(), prefix.size() + 1);
    const AsciiScan head = scanAscii(QStringView(text).left(seen), u'A', u'I');
    if (!head.ascii)
        return fullCase();
    bool turkicInPrefix = false;
    for (const QChar c : prefix)
        turkicInPrefix = turkicInPrefix || c == u'I';
    if ((head.turkic || turkicInPrefix) && !asciiCaseRulesHold(QLocale()))
        return fullCase();
    const auto lower = [](char16_t u) { return u >= u'A' && u <= u'Z' ? char16_t(u + ('a' - 'A')) : u; };
    const auto startsWithLower = [&](const QString& lowerPrefix) {
        for (qsizetype i = 0; i < lowerPrefix.size(); ++i)
            if (lower(text[i].unicode()) != lower(lowerPrefix[i].unicode()))
                return false;
        return true;
    };
    bool asciiPrefix = true;
    for (const QChar c : prefix)
        asciiPrefix = asciiPrefix && c.unicode() < 0x80;
    const QString lowerPrefix = asciiPrefix ? prefix : toLowerCase(prefix);
    if (lowerPrefix.size() > seen) // a text all seen is too short; else its rest decides
        return seen == text.size() ? false : fullCase();
    return startsWithLower(lowerPrefix);
}

QString toUpperCase(const QString& s)
{
    if (s.isNull())
        return s;
    QString ascii = asciiCase(s, u'a', 'A' - 'a', u'i');
    if (!ascii.isNull())
        return ascii;
    return QLocale().toUpper(s);
}

} // namespace JavaString

namespace MessageFormat {

QString format(const QString& pattern, const QStringList& arguments)
{
    if (pattern.isNull())
        return QString();
    QString out;
    out.reserve(pattern.size() + 16);
    bool inQuote = false;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            if (i + 1 < n && pattern.at(i + 1) == u'\'') {
                out += u'\'';
                ++i;
            } else {
                inQuote = !inQuote;
            }
            continue;
        }
        if (inQuote || c != u'{') {
            out += c;
            continue;
        }
        // An argument: "{index}" or "{index,type[,style]}"; only the index matters
        // for the texts of this program, every argument is already a text.
        qsizetype depth = 1;
        qsizetype j = i + 1;
        bool quoted = false;
        for (; j < n; ++j) {
            const QChar d = pattern.at(j);
            if (d == u'\'')
                quoted = !quoted;
            else if (!quoted && d == u'{')
                ++depth;
            else if (!quoted && d == u'}' && --depth == 0)
                break;
        }
        if (j >= n)
            throw IllegalArgumentException(QStringLiteral("Unmatched braces in the pattern."));
        const QString body = pattern.mid(i + 1, j - i - 1);
        const qsizetype comma = body.indexOf(u',');
        const QString indexText = JavaString::trim(comma < 0 ? body : body.left(comma));
        bool ok = false;
        const int index = indexText.toInt(&ok);
        if (!ok || index < 0 || indexText.startsWith(u'+'))
            throw IllegalArgumentException(QStringLiteral("can't parse argument number: ") + indexText);
        if (index < arguments.size()) {
            const QString& arg = arguments.at(index);
            out += arg.isNull() ? QStringLiteral("null") : arg;
        } else {
            out += u'{';
            out += QString::number(index);
            out += u'}';
        }
        i = j;
    }
    return out;
}

} // namespace MessageFormat
