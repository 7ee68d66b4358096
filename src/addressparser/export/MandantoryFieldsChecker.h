#pragma once

class AddressVO;
class PreferenceStore;

/// Refuses a record that lacks a field group the user marked as required
/// for export ("field.<group>.mandantory"). Meant for targets that cannot
/// take incomplete records.
class MandantoryFieldsChecker {
public:
    /// Returns when every required group has a value; otherwise raises a
    /// KvException whose message names all empty required groups at once.
    /// Reads the record and the store only.
    static void check(const PreferenceStore& store, const AddressVO& record);
};
