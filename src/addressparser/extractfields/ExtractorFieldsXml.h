#pragma once

#include <QList>

class ExtractorField;
class PreferenceStore;

/// Reads and writes the labels of a caller's fields in the preference
/// "extractor_fields": root "item", one "part" per field with the attribute
/// "addressModelField" and one "identifier" child per label.
class ExtractorFieldsXml {
public:
    /// False, changing nothing, when the preference is absent or empty;
    /// otherwise the parts naming one of `fields` replace its labels.
    static bool readIdentifiers(const QList<ExtractorField*>& fields, PreferenceStore& store);
    /// One part per field, in the given order.
    static void writeIdentifiers(const QList<ExtractorField*>& fields, PreferenceStore& store);
};
