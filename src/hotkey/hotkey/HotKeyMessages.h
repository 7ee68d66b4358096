#pragma once

#include <QLocale>
#include <QString>

/// Display texts of the hot-key modifier names ("orv2.hotkey.hotkey.messages").
class HotKeyMessages {
public:
    HotKeyMessages() = delete;
    /// The text in the locale current at the first lookup; "!" + key + "!"
    /// for a key the bundle lacks (or a bundle that cannot be loaded).
    static QString getString(const QString& key);
    /// The same lookup in a given locale (the language switch, tests).
    static QString getString(const QString& key, const QLocale& locale);
};
