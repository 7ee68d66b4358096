#pragma once

class PreferenceStore;

namespace ModelPreferences {
/// The shared settings store. Until one is loaded, calling this raises
/// "Value of PreferenceStore is null.".
PreferenceStore& store();
/// The store, or nullptr while none is loaded.
PreferenceStore* storeOrNull();
} // namespace ModelPreferences
