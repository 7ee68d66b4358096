#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>

class FieldExtractor;

/// One web-form extraction field: the contact field (or compound) it fills,
/// the extractor that fills it, and the labels that announce its value in a
/// pasted form. The label list may be read on the parse thread while the
/// GUI replaces it, so every access takes the field's lock.
class ExtractorField {
public:
    ExtractorField(const QString& id, std::unique_ptr<FieldExtractor> extractor);
    ~ExtractorField();
    ExtractorField(const ExtractorField&) = delete;
    ExtractorField& operator=(const ExtractorField&) = delete;

    QString getId() const { return m_id; }
    FieldExtractor* getExtractor() const { return m_extractor.get(); }

    /// A copy of the labels, in the user's order (null entries possible).
    QStringList getIdentifiers() const;
    /// Replaces the labels; an absent list fails the assertion "Identifier".
    void setIdentifiers(const std::optional<QStringList>& identifiers);
    void clearIdentifiers();

    /// Equal ids make equal fields.
    bool operator==(const ExtractorField& other) const { return m_id == other.m_id && m_id.isNull() == other.m_id.isNull(); }
    /// 31 + the id's string hash (31 without an id).
    qint32 hashCode() const;
    /// "id -> {a, b}".
    QString toString() const;

private:
    QString m_id;
    std::unique_ptr<FieldExtractor> m_extractor;
    mutable std::mutex m_mutex;
    QStringList m_identifiers;
};

Q_DECLARE_METATYPE(ExtractorField*)
