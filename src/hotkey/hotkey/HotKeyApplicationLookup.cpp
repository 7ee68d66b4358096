#include "HotKeyApplicationLookup.h"

#include "HotKeyApplicationStore.h"

#include <algorithm>

bool HotKeyApplicationLookup::anyEnabled(const QList<HotKeyApplication>& entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const HotKeyApplication& e) { return e.isEnabled(); });
}

bool HotKeyApplicationLookup::anyEnabledInStore(const PreferenceStore& store)
{
    return anyEnabled(HotKeyApplicationStore::load(store));
}
