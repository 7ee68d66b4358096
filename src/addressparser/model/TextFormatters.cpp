/*
 * Changes the case of a value, either character by character for the two capitalising formatters
 * or through JavaString for whole-text mapping. The early return for empty values also covers
 * null, which keeps null and empty distinct in the result.
 */
#include "TextFormatters.h"

#include "util/JavaString.h"

namespace {
QChar titleCase(QChar c)
{
    // Surrogate halves stay as they are: the mapping is per UTF-16 unit.
    if (c.isSurrogate())
        return c;
    // Title case can differ from upper case: the single character "ǆ" becomes "ǅ", not "Ǆ".
    return QChar(char16_t(QChar::toTitleCase(char32_t(c.unicode()))));
}

QChar lowerCase(QChar c)
{
    if (c.isSurrogate())
        return c;
    return QChar(char16_t(QChar::toLower(char32_t(c.unicode()))));
}
} // namespace

QString CapitalizeFormatter::format(const QString& value, const AddressVO&) const
{
    if (value.isEmpty())
        return value;
    QString r = value;
    r[0] = titleCase(r.at(0));
    return r;
}

// Only whitespace starts a new word, so "anna-MARIA SMITH" becomes "Anna-maria Smith".
QString CapitalizeFullFormatter::format(const QString& value, const AddressVO&) const
{
    if (value.isEmpty())
        return value;
    QString r = value;
    bool wordStart = true;
    for (QChar& c : r) {
        if (JavaString::isWhitespace(c)) {
            wordStart = true;
        } else if (wordStart) {
            // The first character uses up the word start even if it has no case, so "3RD" becomes
            // "3rd".
            c = titleCase(c);
            wordStart = false;
        } else {
            c = lowerCase(c);
        }
    }
    return r;
}

QString LowercaseFormatter::format(const QString& value, const AddressVO&) const
{
    if (value.isEmpty())
        return value;
    return JavaString::toLowerCase(value);
}

QString UppercaseFormatter::format(const QString& value, const AddressVO&) const
{
    if (value.isEmpty())
        return value;
    return JavaString::toUpperCase(value);
}
