#pragma once

#include "addressparser/model/UserDefinedField.h"

#include <QList>
#include <QString>
#include <memory>

class MetaDataPreferenceDialog;
class PreferenceDialogBase;
class PreferenceStore;

/// Merges field lists read from an export target's program into the stored
/// user-defined field definitions and tells the user what changed.
class UserDefinedFieldValues {
public:
    struct MergeResult {
        QString newNames;     ///< one name and "\n" per field
        QString updatedNames; ///< one name and "\n" per field
    };

    /// Merges incoming (from any thread) and posts the notice to the GUI
    /// thread; an empty collection does nothing. preferenceDialog may be
    /// null.
    static void mergeMetaData(PreferenceStore& store, PreferenceDialogBase* preferenceDialog,
                              const QList<UserDefinedField>& incoming);
    static void mergeMetaData(PreferenceStore& store, std::shared_ptr<MetaDataPreferenceDialog> preferenceDialog,
                              const QList<UserDefinedField>& incoming);

    /// The merge alone: a known field (its name compared ignoring case)
    /// keeps the user's pattern, flags and default and takes the incoming
    /// pick list; new fields are appended in incoming order; stored order
    /// is kept.
    static MergeResult merge(PreferenceStore& store, const QList<UserDefinedField>& incoming);
};
