/*
 * Gives access to the shared settings store, either insisting on one or tolerating its absence.
 */
#include "ModelPreferences.h"

#include "util/KvException.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

namespace ModelPreferences {

PreferenceStore& store()
{
    PreferenceStore* s = PreferenceStoreFile::getPreferenceStore();
    if (!s)
        throw IllegalStateException(QStringLiteral("Assertion failed: Value of PreferenceStore is null."));
    return *s;
}

// A null result and a KvException from the lookup both reach the caller as nullptr.
PreferenceStore* storeOrNull()
{
    try {
        return PreferenceStoreFile::getPreferenceStore();
    } catch (const KvException&) {
        // No store loaded yet (tools, early start-up).
        return nullptr;
    }
}

} // namespace ModelPreferences
