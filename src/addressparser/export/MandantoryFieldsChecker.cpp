/*
 * Checks a record against the field groups marked as required in the preferences and throws one
 * exception that names all the empty ones. A fixed table ties each group's preference key to its
 * message key and to a test for emptiness. check walks this table in order, so a new group needs
 * only a new entry there.
 */
#include "addressparser/export/MandantoryFieldsChecker.h"

#include "addressparser/model/AddressVO.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"

#include <QStringList>
#include <functional>

namespace {

// Absence means null here: a field holding an empty but non-null text counts as present. One
// present field is enough to end the loop.
bool hasNone(const AddressVO& record, std::initializer_list<const char*> ids)
{
    for (const char* id : ids) {
        if (!record.getField(QString::fromLatin1(id)).isNull())
            return false;
    }
    return true;
}

// One required group; isEmpty is true when the record has none of the values that would satisfy
// it.
struct Group {
    const char* preference;
    const char* textKey;
    std::function<bool(const AddressVO&)> isEmpty;
};

// The order of this table is the order of the groups in the message.
const std::vector<Group>& groups()
{
    // Built on the first call and shared by later ones; the lambdas capture nothing, so no record
    // or store is kept in it.
    static const std::vector<Group> table = {
        {"field.address.mandantory", "ParserSettingsPreferencePage_Address",
         [](const AddressVO& r) {
             // The parts are alternatives, not a list to complete: a record with only a country
             // passes the address group.
             return r.getAllStreets().isNull() && r.getPostBoxLine().isNull()
                 && hasNone(r, {"AddressVO_City", "AddressVO_Zip", "AddressVO_Country", "AddressVO_State"});
         }},
        {"field.company.mandantory", "ParserSettingsPreferencePage_Company",
         [](const AddressVO& r) { return hasNone(r, {"AddressVO_Company"}); }},
        {"field.email.mandantory", "ParserSettingsPreferencePage_Email",
         [](const AddressVO& r) { return hasNone(r, {"AddressVO_Email", "AddressVO_Email_2"}); }},
        {"field.job_title.mandantory", "ParserSettingsPreferencePage_JobTitle",
         [](const AddressVO& r) { return hasNone(r, {"AddressVO_Job_Title"}); }},
        {"field.name.mandantory", "ParserSettingsPreferencePage_Name",
         [](const AddressVO& r) { return r.getName().isEmpty(); }},
        // Fax and pager do not count as a way to phone someone.
        {"field.phone.mandantory", "ParserSettingsPreferencePage_Phone",
         [](const AddressVO& r) { return hasNone(r, {"AddressVO_Phone_2", "AddressVO_Mobile", "AddressVO_Phone"}); }},
        {"field.url.mandantory", "ParserSettingsPreferencePage_URL",
         [](const AddressVO& r) { return hasNone(r, {"AddressVO_Web_Site"}); }},
    };
    return table;
}

} // namespace

void MandantoryFieldsChecker::check(const PreferenceStore& store, const AddressVO& record)
{
    QStringList missing;
    for (const Group& group : groups()) {
        // The preference is asked first, so the record is not examined for groups that are not
        // required.
        if (store.getBoolean(QString::fromLatin1(group.preference)) && group.isEmpty(record))
            missing.append(AddressParserMessages::getString(QString::fromLatin1(group.textKey)));
    }
    if (missing.isEmpty())
        return;
    // The group names stand between an introducing text and a closing one. Both are joined on
    // without a separator, so any blank around the names must come from the message texts.
    throw KvException(AddressParserMessages::getString(QStringLiteral("MandantoryFieldsChecker_MandantoryFieldsForExport"))
                      + missing.join(QStringLiteral(", "))
                      + AddressParserMessages::getString(QStringLiteral("MandantoryFieldsChecker_ChangeSettings")));
}
