#include "AddressFieldGroup.h"

#include "AddressVO.h"
#include "util/JavaString.h"

namespace {
bool present(const QString& s)
{
    return !JavaString::trim(s).isEmpty();
}
} // namespace

void AddressFieldGroup::applyTo(AddressVO& record, const AddressBlockValues& block)
{
    record.setSchema(block.streetOrder);
    if (record.getHouse().isNull())
        record.setHouse(block.house);
    // Street 1 is tested on its own: a house alone must not keep the
    // block's street out.
    if (record.getStreet1().isNull()) {
        record.setStreet1(block.street1);
        record.setstreet1HouseNumber(block.street1Number);
    }
    if (record.getStreet2().isNull()) {
        record.setStreet2(block.street2);
        record.setstreet2HouseNumber(block.street2Number);
    }
    if (record.getCity().isNull())
        record.setCity(block.city);
    if (record.getZip().isNull())
        record.setZip(block.zip);
    if (record.getState().isNull())
        record.setState(block.state);
    // Only what the block has: an absent P.O. box zip or city must not
    // erase one the record already holds.
    if (record.getPostfach().isNull()) {
        if (present(block.postfach))
            record.setPostfach(block.postfach);
        if (present(block.postfachZip))
            record.setPostfachZip(block.postfachZip);
        if (present(block.postfachCity))
            record.setPostfachCity(block.postfachCity);
    }
    if (present(block.countryIso))
        record.setCountryISO(block.countryIso);
    if (present(block.countryIsoHint))
        record.setCountryISO_hint(block.countryIsoHint);
}
