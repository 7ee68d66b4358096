#pragma once

#include <QString>
#include <memory>

class PreferenceStore;

/// Owner of the program's single preference store: loads it from
/// ~/.<applicationId>/preferences.ini at start-up (taking over a legacy
/// "preferences.ini" of the working directory once) and saves it at exit.
class PreferenceStoreFile {
public:
    /// Creates, fills and keeps the single store. Never throws for a bad
    /// file: an unreadable file is logged, moved aside and the store starts empty.
    static void load(bool memoryOnly, const QString& applicationId);
    static void load(const QString& applicationId) { load(false, applicationId); }

    /// The single store. Throws IllegalStateException
    /// "Assertion failed: Value of PreferenceStore is null." before load.
    static PreferenceStore* getPreferenceStore();

    /// Writes the store to its file; false (and a log entry) on failure.
    /// Throws as getPreferenceStore before load.
    static bool save();

    /// Prints "Loaded PrefStore:\n" and the entries to standard output.
    static void logContents(PreferenceStore* store);

    /// The per-user file for an application id.
    static QString preferenceFilePath(const QString& applicationId);

    /// Test seam: installs a store (or none, with nullptr) as the single store.
    static void setPreferenceStoreForTesting(std::shared_ptr<PreferenceStore> store);
};
