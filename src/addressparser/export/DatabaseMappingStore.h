#pragma once

#include "addressparser/model/AddressFieldHolder.h"

#include <QString>
#include <optional>
#include <vector>

class PreferenceStore;

/// Remembers per target database which contact field goes into which of its
/// fields (holder id: database field id; label: its name; value: contact
/// field key, none when unmapped). Each database gets one enciphered XML
/// value in the store the caller hands in; the caller decides when that
/// store is saved.
class DatabaseMappingStore {
public:
    /// The store key of a database name: the name without any white-space
    /// character (JavaString::isWhitespace).
    static QString keyOf(const QString& name);

    /// Writes the holders that have a value. A null name does nothing.
    /// Never raises: a failure is logged and the entry stored before stays.
    static void writeMapping(const QString& name, const std::vector<AddressFieldHolder>& holders,
                             PreferenceStore& store);
    /// The holders read back (only those with id, label and value, all
    /// non-empty), in stored order; none for a null name, for nothing
    /// stored and for a value that cannot be read (which is logged).
    static std::optional<std::vector<AddressFieldHolder>> readMapping(const QString& name, PreferenceStore& store);
    /// Drops the entry stored under `key` exactly as given.
    static void removeMapping(const QString& key, PreferenceStore& store);
};
