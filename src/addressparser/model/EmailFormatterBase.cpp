/*
 * Rebuilds an e-mail value in a chosen display form. Each formatter first has extractAddress pick
 * the address out of the value and returns the value untouched when there is none. Otherwise it
 * writes a new text from the address and, in two of the forms, the record's names, so other text
 * in the value is dropped.
 */
#include "EmailFormatterBase.h"

#include "AddressVO.h"
#include "ParserServices.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"

QString EmailFormatterBase::stripBrackets(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString t = text;
    if (t.startsWith(QLatin1Char('<')) && t.length() > 1)
        t.remove(0, 1);
    if (t.endsWith(QLatin1Char('>')) && t.length() > 1)
        t.chop(1);
    return t;
}

QString EmailFormatterBase::extractAddress(const QString& value)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("EmailFormatterBase"));
    const QString line = JavaString::trim(value);
    if (line.isEmpty())
        return QString();
    // The parser's own e-mail step decides, so the formatters accept exactly
    // the addresses a parse would find.
    const QString address = StringUtil::trimToNull(ParserServices::findEmailAddress(line));
    if (address.isNull() && LOG->isFineEnabled())
        LOG->fine(QStringLiteral("No e-mail address in: ") + line);
    return address;
}

void EmailFormatterBase::appendBracketed(const QString& address, QString& buffer)
{
    const QString s = stripBrackets(address);
    if (!s.isEmpty())
        buffer += QLatin1Char('<') + s + QLatin1Char('>');
}

// Leaves a trailing blank whenever the buffer holds text, so a bracketed address can follow
// directly: "Ann" and "Lee" give "Ann Lee ". With both names null and an empty buffer nothing is
// added, and the address then starts the text.
void EmailFormatterBase::appendNames(const QString& first, const QString& second, QString& buffer)
{
    if (!first.isNull())
        buffer += first;
    if (!second.isNull()) {
        if (!buffer.isEmpty())
            buffer += QLatin1Char(' ');
        buffer += second;
    }
    if (!buffer.isEmpty())
        buffer += QLatin1Char(' ');
}

QString EmailFormatterBase::firstName(const AddressVO& record)
{
    return StringUtil::trimToNull(record.getFirst_Name());
}

QString EmailFormatterBase::lastName(const AddressVO& record)
{
    return StringUtil::trimToNull(record.getLast_Name());
}

// Despite the name, the value stays as it is only when no address is found; otherwise the bare
// address replaces it.
QString NoOperationEmail::format(const QString& value, const AddressVO&) const
{
    const QString a = extractAddress(value);
    if (a.isEmpty())
        return value;
    const QString b = stripBrackets(a);
    return b.isEmpty() ? value : b;
}

QString BracketEmailFormatter::format(const QString& value, const AddressVO&) const
{
    const QString a = extractAddress(value);
    if (a.isEmpty())
        return value;
    QString buffer = QStringLiteral("");
    appendBracketed(a, buffer);
    return buffer;
}

QString FirstnameLastnameEmailFormatter::format(const QString& value, const AddressVO& record) const
{
    const QString a = extractAddress(value);
    if (a.isEmpty())
        return value;
    QString buffer = QStringLiteral("");
    appendNames(firstName(record), lastName(record), buffer);
    appendBracketed(a, buffer);
    return buffer;
}

QString LastnameFirstnameEmailFormatter::format(const QString& value, const AddressVO& record) const
{
    const QString a = extractAddress(value);
    if (a.isEmpty())
        return value;
    const QString last = lastName(record);
    QString buffer = QStringLiteral("");
    appendNames(last.isNull() ? QString() : last + QLatin1Char(','), firstName(record), buffer);
    appendBracketed(a, buffer);
    return buffer;
}
