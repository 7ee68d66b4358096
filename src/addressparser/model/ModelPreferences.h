#pragma once

class PreferenceStore;

namespace ModelPreferences {
/// The program's single preference store. Fails with the assertion
/// "Value of PreferenceStore is null." while none is loaded.
PreferenceStore& store();
/// The store, or nullptr while none is loaded.
PreferenceStore* storeOrNull();
} // namespace ModelPreferences
