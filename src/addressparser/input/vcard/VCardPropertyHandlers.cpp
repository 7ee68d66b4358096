/*
 * Carries decoded vCard values into the fields of a contact record. Structured values are first
 * cut into components, which may be cut again into list items, and escapes are resolved last,
 * piece by piece. The handlers know of earlier properties only through the record, so those for N,
 * FN and EMAIL read fields back before they write. The order of the properties in a card can
 * therefore matter.
 */
#include "VCardPropertyHandlers.h"

#include "VersitProperty.h"
#include "addressparser/model/AddressVO.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"

namespace VCardValueSplit {

namespace {
// Cuts at unescaped separators; escapes stay in the pieces.
QStringList cut(const QString& value, QChar separator)
{
    // The escapes have to stay, because a component may be cut once more at ",". Resolved too
    // early, "a\,b" would fall into two items.
    return StringUtil::cutAtUnescaped(value, separator);
}

} // namespace

QString unescape(const QString& piece)
{
    QString out;
    out.reserve(piece.size());
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece.at(i);
        // A backslash at the very end has no partner and is kept as it is. So is one before a
        // character not listed here: "\x" stays "\x".
        if (c == QLatin1Char('\\') && i + 1 < piece.size()) {
            const QChar next = piece.at(i + 1);
            if (next == QLatin1Char(';') || next == QLatin1Char(',') || next == QLatin1Char('\\')) {
                out += next;
                // Both characters are used up in one step, so a resolved backslash cannot start
                // another escape: "\\n" becomes a backslash and an "n", not a blank.
                ++i;
                continue;
            }
            // A written line break: every record field is one line, so it
            // reads as the blank a street line would make of it anyway.
            if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
                out += QLatin1Char(' ');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QStringList components(const QString& value)
{
    // Callers pick components by position, so the empty ones must stay: "Doe;John;;Dr." has four
    // parts, with the prefix at index 3.
    return cut(value, QLatin1Char(';'));
}

QStringList listItems(const QString& component)
{
    QStringList items;
    // Empty pieces are dropped, so "A,,B" gives two items and an empty component gives none.
    for (const QString& piece : cut(component, QLatin1Char(',')))
        if (!piece.isEmpty())
            items.append(unescape(piece));
    return items;
}

} // namespace VCardValueSplit

namespace {

using VCardValueSplit::components;
using VCardValueSplit::listItems;

// One component as text, its escapes resolved and its commas kept.
QString componentText(const QStringList& parts, int index)
{
    // Writers may leave out trailing components; a missing one reads as null, which isSet() treats
    // like an empty one.
    return index < parts.size() ? VCardValueSplit::unescape(parts.at(index)) : QString();
}

bool isSet(const QString& value) { return !value.isEmpty(); }

// A value without components: vCard 3.0 writers escape "," and ";" in every
// text value, so "Doe\, John" must not keep its backslash.
QString plainText(const VersitProperty& property)
{
    return VCardValueSplit::unescape(property.getDecodedValue());
}

const QString kLastName = QStringLiteral("AddressVO_Last_Name");
const QString kFirstName = QStringLiteral("AddressVO_First_Name");

} // namespace

// The last name is built up in the record step by step, so the order of the blocks counts.
// "Doe;John;Q;Dr.;Jr." gives "Doe", then "Doe Q", then "Dr. Doe Q" and at last "Dr. Doe Q Jr.",
// with "John" as the first name.
void VCardNHandler::handle(const VersitProperty& property, AddressVO& record) const
{
    const QStringList parts = components(property.getDecodedValue());
    const QString family = componentText(parts, 0);
    // An empty family name is not written, so it cannot wipe out a name that an earlier property
    // has stored.
    if (isSet(family))
        record.setField(family, kLastName);
    const QString given = componentText(parts, 1);
    if (isSet(given))
        record.setField(given, kFirstName);
    // The additional names are joined once, not written item by item: a
    // card with very many of them must not cost a trim of the whole name
    // per item.
    if (parts.size() > 2) {
        QString last = record.getField(kLastName);
        // Additional names only extend a last name; without one they are left out.
        if (isSet(last)) {
            for (const QString& item : listItems(parts.at(2))) {
                last += QLatin1Char(' ');
                last += item;
                // As a field write would trim it; the front is never blank here.
                while (!last.isEmpty() && last.back().unicode() <= 0x20)
                    last.chop(1);
            }
            record.setField(last, kLastName);
        }
    }
    if (parts.size() > 3) {
        const QStringList prefixes = listItems(parts.at(3));
        if (!prefixes.isEmpty()) {
            QString text = prefixes.join(QLatin1Char(' '));
            const QString last = record.getField(kLastName);
            // The prefixes go in front of what the record holds by now, additional names included.
            // Without a last name they become the last name themselves.
            if (isSet(last))
                text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + last;
            record.setField(text, kLastName);
        }
    }
    if (parts.size() > 4) {
        const QStringList suffixes = listItems(parts.at(4));
        if (!suffixes.isEmpty()) {
            QString text = record.getField(kLastName);
            if (text.isNull())
                text = QStringLiteral("");
            for (const QString& item : suffixes) {
                // The blank goes only between texts: with no last name so far, the suffixes
                // "Jr.,MD" give "Jr. MD" without a leading blank.
                if (!text.isEmpty())
                    text += QLatin1Char(' ');
                text += item;
            }
            record.setField(text, kLastName);
        }
    }
}

void VCardFnHandler::handle(const VersitProperty& property, AddressVO& record) const
{
    // Either name field is enough to keep FN out, so a card whose N has only a given name does not
    // get the full name as its last name.
    if (isSet(record.getField(kLastName)) || isSet(record.getField(kFirstName)))
        return;
    record.setField(plainText(property), kLastName);
}

void VCardAdrHandler::handle(const VersitProperty& property, AddressVO& record) const
{
    // The components are taken by position: 0 is the post office box, 2 the street, 3 to 5 city,
    // state and zip, 6 the country. Index 1 is not taken over. In ";;Main St 5;Town;;12345" the
    // state is empty and the country missing, so neither is written.
    const QStringList parts = components(property.getDecodedValue());
    auto put = [&](int index, const QString& id) {
        const QString text = componentText(parts, index);
        // Empty components write nothing, so a second ADR replaces only the fields it fills
        // itself.
        if (isSet(text))
            record.setField(text, id);
    };
    put(0, QStringLiteral("AddressVO_Postfach"));
    const QString street = componentText(parts, 2);
    if (isSet(street))
        record.setStreet1(street);
    put(3, QStringLiteral("AddressVO_City"));
    put(4, QStringLiteral("AddressVO_State"));
    put(5, QStringLiteral("AddressVO_Zip"));
    const QString country = componentText(parts, 6);
    if (isSet(country))
        record.setCountry(country);
}

void VCardTelHandler::handle(const VersitProperty& property, AddressVO& record) const
{
    const QString value = plainText(property);
    // The values under DEFAULT are asked for only when TYPE yields none. With neither, the number
    // counts as the main phone.
    std::optional<QStringList> types = property.getParameterValues(QStringLiteral("TYPE"));
    if (!types || types->isEmpty())
        types = property.getParameterValues(QStringLiteral("DEFAULT"));
    if (!types || types->isEmpty()) {
        record.setField(value, QStringLiteral("AddressVO_Phone"));
        return;
    }
    // Each type writes on its own, so a number with HOME and FAX lands in both AddressVO_Phone_2
    // and AddressVO_Fax. When two numbers share a type, the later one replaces the earlier.
    for (const QString& type : *types) {
        const QString upper = JavaString::toUpperCase(type);
        QString id;
        if (upper == QLatin1String("HOME"))
            id = QStringLiteral("AddressVO_Phone_2");
        else if (upper == QLatin1String("WORK"))
            id = QStringLiteral("AddressVO_Phone");
        else if (upper == QLatin1String("FAX"))
            id = QStringLiteral("AddressVO_Fax");
        else if (upper == QLatin1String("CELL") || upper == QLatin1String("CAR"))
            id = QStringLiteral("AddressVO_Mobile");
        else if (upper == QLatin1String("PAGER"))
            id = QStringLiteral("AddressVO_Pager");
        // A type not listed above leaves the id null and writes no field.
        if (!id.isNull())
            record.setField(value, id);
    }
}

void VCardEmailHandler::handle(const VersitProperty& property, AddressVO& record) const
{
    const QString value = plainText(property);
    // The record itself serves as the counter: the first address fills one field, the next the
    // other, and further ones are dropped.
    if (!isSet(record.getField(QStringLiteral("AddressVO_Email"))))
        record.setField(value, QStringLiteral("AddressVO_Email"));
    else if (!isSet(record.getField(QStringLiteral("AddressVO_Email_2"))))
        record.setField(value, QStringLiteral("AddressVO_Email_2"));
}

void VCardTitleHandler::handle(const VersitProperty& property, AddressVO& record) const
{
    // Written without looking at the field first, so the last TITLE of a card wins.
    record.setField(plainText(property), QStringLiteral("AddressVO_Job_Title"));
}

void VCardOrgHandler::handle(const VersitProperty& property, AddressVO& record) const
{
    const QStringList parts = components(property.getDecodedValue());
    for (int i = 0; i < parts.size(); ++i) {
        // The first component with text becomes the company and the rest is ignored: "Firm;Sales"
        // gives "Firm", ";Sales" gives "Sales". If all are empty, the field stays untouched.
        if (parts.at(i).isEmpty())
            continue;
        record.setField(componentText(parts, i), QStringLiteral("AddressVO_Company"));
        return;
    }
}

void VCardUrlHandler::handle(const VersitProperty& property, AddressVO& record) const
{
    // VCardOrgUrlHandler inherits this unchanged, so both kinds write the same field and the later
    // one wins.
    record.setField(plainText(property), QStringLiteral("AddressVO_Web_Site"));
}
