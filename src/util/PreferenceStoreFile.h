#pragma once

#include <QString>
#include <memory>

class PreferenceStore;

/// Owner of the program's single preference store: loads it from
/// ~/.<applicationId>/preferences.ini at start-up (taking over a legacy
/// "preferences.ini" of the working directory once, without the keys that
/// start programs or choose a server or proxy) and saves it at exit. Only
/// regular files are read; a symbolic link as the file is followed, when
/// reading and when saving.
class PreferenceStoreFile {
public:
    /// Creates, fills and keeps the single store. Never throws for a bad
    /// file: an unreadable file is logged, moved aside (by the lock's holder)
    /// and the store starts empty; single bad lines are logged and dropped.
    /// The program's form (memoryOnly false) takes the file's lock, waiting
    /// up to the lock wait for a tool to let it go; when another process
    /// holds it all the same, the store is read but never saved.
    static void load(bool memoryOnly, const QString& applicationId);
    static void load(const QString& applicationId) { load(false, applicationId); }
    /// The tools' form: reads the file as it is, without the lock and
    /// without tidying up, and never saves.
    static void loadForReading(const QString& applicationId);

    /// How long the program's load waits for the lock by default.
    static constexpr int kDefaultLockWaitMs = 2000;
    static void setLockWaitMs(int ms);

    /// The single store. Throws IllegalStateException
    /// "Assertion failed: Value of PreferenceStore is null." before load.
    static PreferenceStore* getPreferenceStore();

    /// Writes the store to its file; false (and a log entry) on failure, and
    /// when another process held the lock at load or it was loaded only for
    /// reading.
    /// Throws as getPreferenceStore before load.
    static bool save();

    /// Prints "Loaded PrefStore:\n" and the entries to standard output.
    static void logContents(PreferenceStore* store);

    /// The per-user file for an application id.
    static QString preferenceFilePath(const QString& applicationId);

    /// The lock file beside a preference file. The program holds it from
    /// load until close (or its end); a tool that writes the file holds it
    /// while it reads and writes, and refuses while someone else holds it.
    static QString lockFilePath(const QString& preferenceFile);
    /// True while this process holds the lock of the loaded file, that is,
    /// no other instance of the program uses it.
    static bool holdsFileLock();
    /// True when the program's load did not get the lock because another
    /// process holds it (rather than for want of a writable folder).
    static bool lockHeldElsewhere();
    /// Forgets the store and gives up the lock (the end of the program).
    static void close();
    /// Gives up the lock and keeps the store: for the end of a process whose
    /// other threads may still read the settings.
    static void releaseFileLock();

    /// Keys whose values start a program or choose the program to start;
    /// they are never taken over from a legacy file.
    static bool isProgramKey(const QString& key);
    /// Keys that choose a server or a proxy ("links.*", "http.*", "https.*");
    /// never taken over from a legacy file either.
    static bool isNetworkKey(const QString& key);

    /// Test seam: installs a store (or none, with nullptr) as the single store.
    static void setPreferenceStoreForTesting(std::shared_ptr<PreferenceStore> store);

private:
    enum class Mode { Program, MemoryOnly, ReadOnly };
    static void load(Mode mode, const QString& applicationId);
};
