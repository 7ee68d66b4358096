#pragma once

#include "addressparser/AppConstants.h"
#include "hotkey/HotKeyApplicationStore.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QString>

/// Loads the program's settings file and stores in it what a hot-key test of
/// the whole program starts from: the main window minimised after start and
/// the one hot-key application given. False when the file was not saved.
inline bool storeMinimisedStartWithHotKey(const HotKeyApplication& application)
{
    PreferenceStoreFile::load(false, AppConstants::EDITION_ID);
    PreferenceStore* store = PreferenceStoreFile::getPreferenceStore();
    store->setValue(QStringLiteral("export.minimize_application_after_start"), QStringLiteral("true"));
    HotKeyApplicationStore::save(*store, {application});
    return PreferenceStoreFile::save();
}
