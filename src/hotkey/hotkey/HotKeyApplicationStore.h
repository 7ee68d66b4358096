#pragma once

#include "HotKeyApplication.h"

#include <QList>

class PreferenceStore;

/// Reads and writes the hot-key list "hotkey.applicationData". Entries with
/// names the tables do not know are kept as they are; only the start of the
/// hot keys skips them.
class HotKeyApplicationStore {
public:
    HotKeyApplicationStore() = delete;

    /// The stored entries in order; empty for an absent, blank or unreadable text.
    static QList<HotKeyApplication> load(const PreferenceStore& store);
    static void save(PreferenceStore& store, const QList<HotKeyApplication>& entries);
    static void setAllEnabled(PreferenceStore& store, bool enabled);

    /// The document text of a list, as save stores it.
    static QString toXml(const QList<HotKeyApplication>& entries);
    static QList<HotKeyApplication> fromXml(const QString& text);
};
