#pragma once

#include <QList>
#include <QString>

class ValueFormatter;

/// The shared formatter instances by name. Built once; the instances live
/// for the process.
class FormatterRegistry {
public:
    /// The shared formatter of name with parameter handed to it, or nullptr
    /// (no parameter set) when no formatter has that name.
    static ValueFormatter* getFormatter(const QString& name, const QString& parameter);
    /// No-op, capitalise, capitalise fully, lower case, upper case.
    static QList<ValueFormatter*> textFormatters();
    /// Unchanged, first-last, last-first, brackets.
    static QList<ValueFormatter*> emailFormatters();
};

class FieldListTransformer {
public:
    /// Formats every present field of fieldIds in place.
    static void apply(const QStringList& fieldIds, class AddressVO& record, const ValueFormatter& formatter);
};
