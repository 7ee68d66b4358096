#pragma once

#include <QHash>
#include <QString>

class AddressVO;
class PreferenceStore;

using FormatTable = QHash<QString, QString>;

/// Applies the stored address formats ("AddressFormat") to records. The
/// process-wide format table is shared by the parse thread and the GUI
/// thread, so reload and formatRecord hold one lock for their whole run.
class AddressFormatter {
public:
    /// Formats the record's groups by the formats in table, in place.
    static void apply(AddressVO& record, const FormatTable& table);
    static void reload(const PreferenceStore& store);
    /// Loads the table when it is empty, then applies it.
    static void formatRecord(const PreferenceStore& store, AddressVO& record);
    /// The record as a text block: one line per non-empty line group, each
    /// value followed by a blank.
    static QString renderBlock(const AddressVO& record);
    /// A copy of the process-wide table.
    static FormatTable currentTable();
};

class AddressFormatStore {
public:
    /// Adds the pairs of the stored document to table (nothing is cleared).
    static void load(const PreferenceStore& store, FormatTable& table);
    static void save(PreferenceStore& store, const FormatTable& table);
};
