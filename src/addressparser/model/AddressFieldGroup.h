#pragma once

#include <QString>
#include <QStringList>

class AddressVO;

/// The address block that the rule-based parser found (one rule match), as
/// the record takes it over. The parser fills it from its match.
struct AddressBlockValues {
    QStringList streetOrder;
    QString house;
    QString street1;
    QString street1Number;
    QString street2;
    QString street2Number;
    QString city;
    QString zip;
    QString state;
    QString countryIso;
    QString countryIsoHint;
    QString postfach;
    QString postfachZip;
    QString postfachCity;
};

class AddressFieldGroup {
public:
    /// Copies the block into the record's address fields that are still
    /// empty; the block's country code and hint replace the record's.
    static void applyTo(AddressVO& record, const AddressBlockValues& block);
};
