#pragma once

#include "HotKeyApplication.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// The hot-key name tables and ids. Static members only; the tables are
/// built once, on first use, and never change afterwards, so every thread
/// may read them.
///
/// Modifier codes are the Windows hot-key modifier flags (STRG = 2, WIN = 8)
/// and key codes Windows virtual-key codes, because that is what the native
/// library takes and the settings imply.
class HotKeyManager {
public:
    HotKeyManager() = delete;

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
};
