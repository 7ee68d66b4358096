#pragma once

#include <QString>
#include <QStringList>

class AddressVO;

/// Takes the value behind a label of a pasted web form ("PLZ: 12345") and
/// writes it into the record, through a recognition step where the field
/// needs one.
class FieldExtractor {
public:
    virtual ~FieldExtractor() = default;

    /// The trimmed text after the first identifier (in array order) that
    /// occurs, up to the first stop identifier that follows white space;
    /// null when none occurs. Throws IllegalStateException for null identifiers.
    virtual QString extractAfterLabel(const QString& text, const QStringList* identifiers,
                                      const QStringList* stopIdentifiers) const;
    /// True when a value was found and written.
    virtual bool extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                         AddressVO& record, const QString& fieldKey) = 0;
};

/// Writes the value as it is into the field it is given.
class ValueExtractor : public FieldExtractor {
public:
    bool extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                 AddressVO& record, const QString& fieldKey) override;
};
