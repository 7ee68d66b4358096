#pragma once

#include "FieldEntry.h"
#include "UserDefinedField.h"

#include <QList>
#include <QStringList>
#include <optional>

class AddressVO;
class LineAnalysis;
class PreferenceStore;

/// The process-wide cache of the active user-defined field definitions and
/// the match of input lines against them. The cache is guarded: the parse
/// thread and the GUI thread use it at once.
class UserDefinedFieldList {
public:
    static void loadActive(const PreferenceStore& store);
    /// Absent when "userDefinedField_enabled" is false.
    static std::optional<QList<UserDefinedField>> getActive(const PreferenceStore& store);
    static QStringList getActiveNames(const PreferenceStore& store);
    static void clearCache();
    /// The first cached definition whose pattern begins line; the cache is
    /// used as it stands.
    static std::optional<FieldEntry> matchLine(const QString& line);
    /// Takes the values of unclassified lines that begin with a pattern
    /// into the record and marks those lines as user-defined.
    static std::optional<QList<UserDefinedField>> extractFromLines(const PreferenceStore& store, AddressVO& record,
                                                                   LineAnalysis& lines);

    /// The value of text for one definition, or nothing when it does not
    /// match; a match without remaining text gives an absent value.
    static std::optional<QString> matchDefinition(const UserDefinedField& field, const QString& text);

private:
    static std::optional<QList<UserDefinedField>> cached(const PreferenceStore& store);
};
