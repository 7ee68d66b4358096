/*
 * Turns a line's code and text into labels, comparisons and copies. Address membership and labels
 * depend on the code, equality and hash on the text alone, so recoding a line leaves its equality
 * and hash unchanged.
 */
#include "ClassifiedLine.h"

#include "util/JavaString.h"

#include <algorithm>

bool ClassifiedLine::isAddress() const
{
    return std::find(ADDRESS_CODES.begin(), ADDRESS_CODES.end(), getCode()) != ADDRESS_CODES.end();
}

QString ClassifiedLine::labelOf(int code)
{
    switch (code) {
    case Undefined: return QStringLiteral("undefined: ");
    case Name: return QStringLiteral("name: ");
    case Company: return QStringLiteral("company: ");
    case Address: return QStringLiteral("address: ");
    case Street: return QStringLiteral("street: ");
    case Country: return QStringLiteral("country: ");
    case Email: return QStringLiteral("email: ");
    case Url: return QStringLiteral("url: ");
    case Phone: return QStringLiteral("phone: ");
    case JobTitle: return QStringLiteral("jobtitle: ");
    case PostBox: return QStringLiteral("pobox: ");
    case UserDefined: return QStringLiteral("UserDefinied: ");
    case Court: return QStringLiteral("amtsgericht: ");
    case TaxNumber: return QStringLiteral("TaxNumber: ");
    case VatNumber: return QStringLiteral("VatNumber: ");
    // ZipCity and HallStand have no case above, so code 5 gives "5: ".
    default: return QString::number(code) + QStringLiteral(": ");
    }
}

QString ClassifiedLine::toString() const
{
    return labelOf(getCode()) + (m_text.isNull() ? QStringLiteral("null") : m_text);
}

bool ClassifiedLine::operator==(const ClassifiedLine& other) const
{
    if (this == &other)
        return true;
    // Qt's == takes a null and an empty string as equal; testing null first keeps a null text
    // equal only to another null.
    if (m_text.isNull() || other.m_text.isNull())
        return m_text.isNull() && other.m_text.isNull();
    return m_text == other.m_text;
}

int ClassifiedLine::hashCode() const
{
    return m_text.isNull() ? 31 : JavaString::hashCode(m_text);
}

ClassifiedLine* ClassifiedLine::clone() const
{
    // The caller owns the copy, which is a plain ClassifiedLine even when this object is of a
    // derived class.
    auto* copy = new ClassifiedLine(m_text);
    copy->setCode(getCode());
    return copy;
}
