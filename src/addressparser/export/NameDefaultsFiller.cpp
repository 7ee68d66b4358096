/*
 * Puts default texts into the three name fields of a record, each decided on its own.
 */
#include "addressparser/export/NameDefaultsFiller.h"

#include "addressparser/model/AddressVO.h"

namespace {

void fillEmpty(AddressVO& record, const QString& id, const QString& fallback)
{
    // Only a null field is filled; an empty but non-null text stays as it is.
    if (record.getField(id).isNull())
        record.setField(fallback, id);
}

} // namespace

void NameDefaultsFiller::fill(AddressVO& record, const Defaults& defaults)
{
    fillEmpty(record, QStringLiteral("AddressVO_Salutation"), defaults.salutation);
    fillEmpty(record, QStringLiteral("AddressVO_First_Name"), defaults.firstName);
    fillEmpty(record, QStringLiteral("AddressVO_Last_Name"), defaults.lastName);
}
