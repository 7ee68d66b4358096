/*
 * Joins the address parts of a record into single lines, skipping absent parts. The street lines
 * go through formatStreet(), which picks the part order from the preference first and from the
 * record's own order second. The owner pointer is used without a null check, so the record must
 * exist for as long as the lines are requested.
 */
#include "StreetSchemaFormatter.h"

#include "AddressVO.h"
#include "ModelPreferences.h"
#include "util/PreferenceStore.h"

namespace {
// The space goes in only when something precedes the value, so an absent house with "Hauptstr."
// and "5" gives "Hauptstr. 5" without a leading blank. Only null counts as absent.
void appendSpaced(QString& out, const QString& value)
{
    if (value.isNull())
        return;
    if (!out.isEmpty())
        out += QLatin1Char(' ');
    out += value;
}

bool isPartName(const QString& s)
{
    return s == QLatin1String("HOUSE") || s == QLatin1String("STR") || s == QLatin1String("STR_NR");
}
} // namespace

// Replaces the previous order. Names are compared case-sensitively, and repeated names are kept.
void StreetSchemaFormatter::setSchema(const QStringList& order)
{
    m_order.clear();
    for (const QString& s : order) {
        if (!s.isNull() && isPartName(s))
            m_order.append(s);
    }
}

QString StreetSchemaFormatter::formatStreet(const QString& number, const QString& street, const QString& house) const
{
    // Read on every call, so a changed preference takes effect with the next line formatted.
    const QString schema = ModelPreferences::store().getString(QStringLiteral("parser.address_schema"));
    QString out;
    if (schema == QLatin1String("DE_SCHEMA")) {
        appendSpaced(out, house);
        appendSpaced(out, street);
        appendSpaced(out, number);
    } else if (schema == QLatin1String("US_SCHEMA")) {
        appendSpaced(out, house);
        appendSpaced(out, number);
        appendSpaced(out, street);
    } else if (!m_order.isEmpty()) {
        out = joinByOrder({{QStringLiteral("HOUSE"), house}, {QStringLiteral("STR"), street}, {QStringLiteral("STR_NR"), number}});
    } else {
        appendSpaced(out, house);
        appendSpaced(out, street);
        appendSpaced(out, number);
    }
    // With all parts absent the result is empty but not null, unlike postBoxLine(), which returns
    // null.
    return out.isNull() ? QStringLiteral("") : out;
}

// The order list drives the output: a part it doesn't name is left out, and one it names twice is
// printed twice.
QString StreetSchemaFormatter::joinByOrder(const QList<ThreeFieldValue>& parts) const
{
    QString out = QStringLiteral("");
    for (const QString& entry : m_order) {
        for (const ThreeFieldValue& part : parts) {
            if (!part.value.isNull() && part.name == entry)
                appendSpaced(out, part.value);
        }
    }
    return out;
}

QString StreetSchemaFormatter::street1Line() const
{
    return formatStreet(m_owner->getstreet1HouseNumber(), m_owner->getStreet1(), m_owner->getHouse());
}

QString StreetSchemaFormatter::street2Line() const
{
    // The house name belongs to the first street line, so null is passed here and appendSpaced()
    // skips it.
    return formatStreet(m_owner->getstreet2HouseNumber(), m_owner->getStreet2(), QString());
}

QString StreetSchemaFormatter::postBoxLine() const
{
    QString out;
    appendSpaced(out, m_owner->getPostfach());
    appendSpaced(out, m_owner->getPostfachZip());
    appendSpaced(out, m_owner->getPostfachCity());
    appendSpaced(out, m_owner->getPostfachCountry());
    return out.isEmpty() ? QString() : out;
}
