#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class AddressVO;
class ParserStep;
class ProgressMonitor;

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

protected:
    /// The do-nothing monitor the step-based extractors build their steps
    /// with: no one can cancel a form field.
    static const std::shared_ptr<ProgressMonitor>& quietMonitor();
    /// Runs the step on the value as the only line, on a worker under the
    /// time limit; true when the step completed.
    static bool runStepOnValue(const QString& value, const std::shared_ptr<ParserStep>& step);
};

/// Writes the value as it is into the field it is given.
class ValueExtractor : public FieldExtractor {
public:
    bool extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                 AddressVO& record, const QString& fieldKey) override;
};
