/*
 * Matches outside field names to contact field ids through a constant keyword table. autoMapNames
 * wraps plain names in temporary entries and passes them to autoMap, which reduces each name to
 * its letters, takes the first row with a matching prefix and moves a repeated phone or e-mail to
 * its second field. The set of used ids lives for one call only, so names that should see each
 * other's repeats must come in the same call.
 */
#include "Extractor.h"

#include "AutoMapEntry.h"
#include "util/JavaString.h"

#include <QSet>
#include <vector>

// The first row with a matching prefix wins, so a keyword in two rows counts only in the earlier
// one: "Address" gives the street field, while "Adresse" misses "address" and reaches
// Extractor_Address through "adress". Keywords must be lower-case letters only, because they are
// compared with the output of letterKey.
const QList<Extractor::KeywordRow>& Extractor::keywords()
{
    // The order matters: "mobiltelefon" must meet the mobile row before the
    // phone row, "telefax" the fax row, "name" the last name before the
    // compound name.
    static const QList<KeywordRow> table{
        {QStringLiteral("AddressVO_Mobile"), {QStringLiteral("mobile"), QStringLiteral("mobil"), QStringLiteral("handy")}},
        {QStringLiteral("AddressVO_Zip"),
         {QStringLiteral("zip"), QStringLiteral("postleitzahl"), QStringLiteral("plz"), QStringLiteral("zipcode")}},
        {QStringLiteral("AddressVO_Web_Site"),
         {QStringLiteral("url"), QStringLiteral("web"), QStringLiteral("website"), QStringLiteral("webseite"),
          QStringLiteral("internet")}},
        {QStringLiteral("AddressVO_Pager"), {QStringLiteral("pager")}},
        {QStringLiteral("AddressVO_City"), {QStringLiteral("city"), QStringLiteral("stadt"), QStringLiteral("ort")}},
        {QStringLiteral("AddressVO_Street1_With_Number"),
         {QStringLiteral("strasse"), QStringLiteral("street"), QString::fromUtf8("stra\u00dfe"), QStringLiteral("str"),
          QStringLiteral("address")}},
        {QStringLiteral("AddressVO_Email"), {QStringLiteral("email")}},
        {QStringLiteral("AddressVO_Postfach"), {QStringLiteral("postfach"), QStringLiteral("po"), QStringLiteral("pobox")}},
        {QStringLiteral("AddressVO_Country"), {QStringLiteral("country"), QStringLiteral("land"), QStringLiteral("staat")}},
        {QStringLiteral("AddressVO_Company"),
         {QStringLiteral("company"), QStringLiteral("firma"), QStringLiteral("unternehmen")}},
        {QStringLiteral("AddressVO_Last_Name"),
         {QStringLiteral("last"), QStringLiteral("lastname"), QStringLiteral("nachname"), QStringLiteral("name")}},
        {QStringLiteral("AddressVO_Salutation"), {QStringLiteral("salutation"), QStringLiteral("anrede")}},
        {QStringLiteral("Extractor_Address"), {QStringLiteral("address"), QStringLiteral("adress"), QStringLiteral("adresse")}},
        {QStringLiteral("AddressVO_Fax"), {QStringLiteral("telefax"), QStringLiteral("fax")}},
        {QStringLiteral("AddressVO_First_Name"), {QStringLiteral("first"), QStringLiteral("firstname"), QStringLiteral("vorname")}},
        {QStringLiteral("AddressVO_Job_Title"), {QStringLiteral("jobtitle"), QStringLiteral("title"), QStringLiteral("jobtitel")}},
        {QStringLiteral("AddressVO_Phone"), {QStringLiteral("tel"), QStringLiteral("phone"), QStringLiteral("cell")}},
        {QStringLiteral("AddressVO_State"),
         {QStringLiteral("state"), QStringLiteral("bundesland"), QStringLiteral("region"), QStringLiteral("bezirk")}},
        {QStringLiteral("Extractor_Name"), {QStringLiteral("name"), QStringLiteral("fullname")}},
    };
    return table;
}

// Only phone and e-mail have a second field; for other ids the list is empty and autoMap assigns
// the same field again.
QStringList Extractor::fallbacks(const QString& fieldId)
{
    if (fieldId == QLatin1String("AddressVO_Phone"))
        return {QStringLiteral("AddressVO_Phone_2")};
    if (fieldId == QLatin1String("AddressVO_Email"))
        return {QStringLiteral("AddressVO_Email_2")};
    return {};
}

void Extractor::initKeywords()
{
    keywords();
}

QString Extractor::letterKey(const QString& name)
{
    const QString lower = JavaString::toLowerCase(JavaString::trim(name.isNull() ? QStringLiteral("") : name));
    QString key;
    // Going by code points keeps letters outside the basic plane whole, which single UTF-16 units
    // would split. Digits, blanks and punctuation drop out, so "Telefon 2" becomes "telefon".
    for (char32_t c : lower.toUcs4()) {
        if (QChar::isLetter(c))
            key += QString::fromUcs4(&c, 1);
    }
    return key;
}

void Extractor::autoMap(const QList<AutoMapEntry*>& entries)
{
    initKeywords();
    QSet<QString> used;
    for (AutoMapEntry* entry : entries) {
        // Entries that already have a field are passed over without entering `used`, so a new
        // entry may receive the same field.
        if (entry == nullptr || !entry->field.isNull())
            continue;
        const QString key = letterKey(entry->name);
        // A name without letters, such as "123", stays unmapped.
        if (key.isEmpty())
            continue;
        QString found;
        for (const KeywordRow& row : keywords()) {
            for (const QString& keyword : row.second) {
                // The keyword must start the key, not merely occur in it: "telefon" matches "tel",
                // but "privattelefon" does not.
                if (key.startsWith(keyword)) {
                    found = row.first;
                    break;
                }
            }
            if (!found.isNull())
                break;
        }
        if (found.isNull())
            continue;
        // With "Telefon", "Telefon 2" and "Telefon 3", the first gets AddressVO_Phone and the
        // second AddressVO_Phone_2. For the third no fallback is free, so `found` stays
        // AddressVO_Phone and is assigned again.
        if (used.contains(found)) {
            for (const QString& next : fallbacks(found)) {
                if (!used.contains(next)) {
                    found = next;
                    break;
                }
            }
        }
        entry->field = found;
        used.insert(found);
    }
}

QStringList Extractor::autoMapNames(const QStringList& names)
{
    // The vector gets its full size at once and never grows, so the pointers taken below stay
    // valid during autoMap.
    std::vector<AutoMapEntry> entries(size_t(names.size()));
    QList<AutoMapEntry*> pointers;
    for (qsizetype i = 0; i < names.size(); ++i) {
        entries[size_t(i)].name = names.at(i);
        pointers.append(&entries[size_t(i)]);
    }
    autoMap(pointers);
    // The result has one element per name at the same position, so callers can pair both lists by
    // index.
    QStringList fields;
    for (const AutoMapEntry& entry : entries)
        fields.append(entry.field);
    return fields;
}
