#pragma once

#include "util/KvException.h"

#include <memory>

class ExportModel;
class PreferenceStore;

/// A model name that the factory does not know.
KV_DECLARE_EXCEPTION(ClassNotFoundException, KvException, "ClassNotFoundException")

/// Creates the export model that the setting "exportModelFactory_currentModel"
/// names. The setting only picks an entry of the factory's own table, so a
/// stored value can never choose code that is not part of the program.
class ExportModelFactory {
public:
    /// A new model on every call. A name the table does not hold (the unset,
    /// empty name too) raises RuntimeException whose cause is a
    /// ClassNotFoundException naming it.
    static std::unique_ptr<ExportModel> createCurrentModel(const PreferenceStore& store);
};
