#pragma once

#include "UserDefinedField.h"

#include <QList>

class PreferenceStore;

/// Keeps the user-defined field definitions as six parallel list settings
/// ("userDefinedField_names", "_values", "_default_values",
/// "_picklist_values", "_active", "_caseSensitive").
class UserDefinedFieldStore {
public:
    static QList<UserDefinedField> load(const PreferenceStore& store);
    /// Writes the six settings, then empties the active-definition cache.
    static void save(PreferenceStore& store, const QList<UserDefinedField>& fields);
    /// The pick list of one definition as its own document.
    static QString picklistToXml(const std::optional<QList<FieldEntry>>& picklist);
};
