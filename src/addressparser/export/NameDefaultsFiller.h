#pragma once

#include <QString>

class AddressVO;

/// Fills the salutation, first and last name of a record from default texts
/// where the record has none, for targets that need every name field.
class NameDefaultsFiller {
public:
    /// The three default texts, in the order they are applied.
    struct Defaults {
        QString salutation;
        QString firstName;
        QString lastName;
    };

    /// Fields with a value keep it; a blank default leaves the field empty.
    static void fill(AddressVO& record, const Defaults& defaults);
};
