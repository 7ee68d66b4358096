#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class AddressVO;
class ExtractorField;
class PreferenceStore;
class TextLines;

/// The program's 23 web-form extraction fields with their labels, kept in
/// the preference "extractor_fields". One object for the whole program
/// (instance()); the GUI edits it, the parse thread reads a snapshot of the
/// labels taken under the lock, which every writer also takes.
class ExtractorFieldsStore {
public:
    static constexpr const char* PREFERENCE_KEY = "extractor_fields";
    static constexpr const char* ENABLED_KEY = "IMPORT_EXTRACT_FIELDS_ENABLED";
    /// The code a line gets when the extraction took a value from it.
    static constexpr int TAKEN_LINE_CODE = 17;
    static constexpr int FIELD_COUNT = 23;

    static ExtractorFieldsStore& instance();

    ExtractorFieldsStore();
    ~ExtractorFieldsStore();
    ExtractorFieldsStore(const ExtractorFieldsStore&) = delete;
    ExtractorFieldsStore& operator=(const ExtractorFieldsStore&) = delete;

    /// The 23 field ids in their fixed order.
    static const QStringList& fieldIds();

    /// The fields in their fixed order, after loading their labels.
    QList<ExtractorField*> getFields(PreferenceStore& store);
    /// The fields without loading anything.
    QList<ExtractorField*> fields() const;
    /// The field of that id; null for none.
    ExtractorField* getField(const QString& id) const;
    /// The message text of the field's id.
    static QString labelOf(const ExtractorField* field);

    /// Reads the labels from the preference unless they were read from a
    /// non-empty one before; rebuilds the other-labels map when it is empty.
    void readIdentifiers(PreferenceStore& store);
    /// Reads the preference whatever was read before (the mapping table does
    /// once per run): the loaded flag becomes whether it held a document.
    void rereadIdentifiers(PreferenceStore& store);
    /// Writes the labels of all 23 fields and empties the other-labels map.
    void writeIdentifiers(PreferenceStore& store);
    /// For each field, the labels of all other fields in field order.
    void collectOtherIdentifiers();
    QStringList otherIdentifiers(const ExtractorField* field) const;
    bool hasOtherIdentifiers() const;
    void clearOtherIdentifiers();

    bool isLoaded() const;
    void setLoaded(bool loaded);

    /// Appends the label unless it is empty or some field holds it already.
    void addIdentifier(const QString& identifier, ExtractorField* field);
    /// Replaces the field's labels by those of the list that no other field
    /// holds (the field's own old labels count as free; repeats stay).
    void setUniqueIdentifiers(const std::optional<QStringList>& identifiers, ExtractorField* field);

    /// With "IMPORT_EXTRACT_FIELDS_ENABLED" on: offers every unclassified
    /// line to each field that has labels and codes the lines it took 17.
    void extractFields(PreferenceStore& store, AddressVO& record, TextLines& lines);

    /// Forgets every label and the loaded state (a fresh start).
    void reset();

private:
    bool holdsIdentifierLocked(const QString& identifier) const;
    void collectOtherIdentifiersLocked();

    std::vector<std::unique_ptr<ExtractorField>> m_fields;
    QHash<QString, ExtractorField*> m_byId;
    QHash<const ExtractorField*, QStringList> m_others;
    bool m_loaded = false;
    mutable std::recursive_mutex m_mutex;
};
