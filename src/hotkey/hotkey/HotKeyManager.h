#pragma once

#include "HotKeyApplication.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class AppLogger;
class HotKeyReceiver;
class PreferenceStore;

/// The hot-key name tables and ids, and the registration of the hot keys on
/// the "HotKey" thread. Static members only; the tables are built once, on
/// first use, and never change afterwards, so every thread may read them.
/// Only the GUI thread calls init, restart, startHotKey and stopHotKey, so
/// they need no lock of their own.
///
/// Modifier codes are the Windows hot-key modifier flags (STRG = 2, WIN = 8)
/// and key codes Windows virtual-key codes, because that is what the native
/// library takes and the settings imply.
struct HotKeyTables;

class HotKeyManager {
public:
    HotKeyManager() = delete;

    /// Adds a code and its name to the modifier or key table under
    /// construction (both directions of lookup); the tables never change later.
    static void addModifier(HotKeyTables& tables, int code, const QString& name);
    static void addKey(HotKeyTables& tables, int code, const QString& name);

    static const QString kModifierControl; // "STRG"
    static const QString kModifierWin;     // "WIN"

    /// Name of a code, or a null QString when the table has none.
    static QString getModifierName(int code);
    static QString getKeyName(int code);
    /// Code of a name (exact, case-sensitive), or none.
    static std::optional<int> getModifierCode(const QString& name);
    static std::optional<int> getKeyCode(const QString& name);

    /// The 52 key codes in the order the key list offers them.
    static QList<int> getKeyCodes();
    static QStringList getKeyNames();
    static QStringList getModifierNames();

    /// (virtual-key code << 16) | modifier code.
    static qint64 hotKeyId(int virtualKeyCode, int modifierCode);
    /// The id of an entry, or none when a name is not in its table.
    static std::optional<qint64> hotKeyId(const HotKeyApplication& entry);
    /// The library reports ids as 32-bit integers; widened with their sign.
    static qint64 idFromLibrary(qint32 reported) { return qint64(reported); }

    /// The enabled entries whose names are both known, in order. Disabled ones
    /// are dropped silently; unknown names are logged at SEVERE
    /// ("Unknown modifier=…" / "Unknown virtualKey=…") and dropped. The stored
    /// text is not touched, so a later fix of the tables or the entry still
    /// finds it.
    static QList<HotKeyApplication> selectRegistrable(const QList<HotKeyApplication>& entries);

    // ---- registration -------------------------------------------------

    /// Registers the one receiver of captured texts and starts the enabled
    /// stored hot keys. Throws IllegalStateException ("Assertion failed:
    /// Value of store is null." / "... delegate ...") when one is missing.
    static void init(HotKeyReceiver* receiver, PreferenceStore* store);
    /// init again with the receiver init registered.
    static void restart(PreferenceStore* store);
    /// init has registered a receiver (restart needs one).
    static bool hasReceiver();
    /// Starts the stored list as it is.
    static void startFromStore(const PreferenceStore& store);
    /// Starts the "HotKey" thread with the registrable entries; refused
    /// (INFO line) while one runs. Blocks 100 ms so the keys are grabbed
    /// before the caller goes on.
    static void startHotKey(const QList<HotKeyApplication>& entries);
    /// Ends the "HotKey" thread, joining it for up to 5000 ms.
    static void stopHotKey();
    /// A "HotKey" thread was started and has not ended.
    static bool isRunning();
    /// Takes "hotkey.ms.changeWindow" and "hotkey.ms.copyData" as they are
    /// (absent: 0, which the library reads as its own default).
    static void readTimings(const PreferenceStore& store);
    static int getChangeWindowMs();
    static int getCopyDataMs();
    /// Which hot key fired most recently (its id), or -1 on a library error.
    static int getHotKey();
    /// The entry the current registration filed under an id.
    static std::optional<HotKeyApplication> registeredEntry(qint64 id);

    // ---- copy of the active window's selection ------------------------

    /// Copies the selection through the library on a ChangeWindowThread and
    /// waits at most copyWaitLimitMs. The trimmed text, or a null QString
    /// when nothing came (failures are logged to `logger`, by default the
    /// manager's).
    static QString copyActiveWindowSelection(const PreferenceStore& store, AppLogger* logger = nullptr);
    /// 10 x "hotkey.ms.changeWindow" ms; 0, absent or negative count as 100.
    static qint64 copyWaitLimitMs(const PreferenceStore& store);

    /// Test seam: how long stopHotKey waits for the thread (default 5000).
    static void setStopWaitMsForTesting(int ms);
};
