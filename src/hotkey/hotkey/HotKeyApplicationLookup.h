#pragma once

#include "HotKeyApplication.h"

#include <QList>

class PreferenceStore;

class HotKeyApplicationLookup {
public:
    HotKeyApplicationLookup() = delete;

    static bool anyEnabled(const QList<HotKeyApplication>& entries);
    static bool anyEnabledInStore(const PreferenceStore& store);
};
