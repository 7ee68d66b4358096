#pragma once

#include "PreferenceStore.h"

/// The program's preference store: its file holds the whole settings text
/// enciphered (properties text, random filler up to 2048 bytes, cipher,
/// upper-case hex of the Base64 text, one line without line end).
class CipherPreferenceStore : public PreferenceStore {
public:
    CipherPreferenceStore(const QString& fileName, bool memoryOnly);

    bool isMemoryOnly() const { return m_memoryOnly; }

    /// In memory-only mode the file is neither read nor written.
    void save() override;
    void load() override;
    void save(QIODevice& out, const QString& header) override;
    void load(QIODevice& in) override;

    /// The enciphered file content of a settings text (filler added).
    static QByteArray encipherSettings(const QByteArray& settings);
    /// The settings text of a file content; throws on anything unreadable,
    /// also on a text that deciphers but is no settings text (see below).
    static QByteArray decipherFile(const QByteArray& fileContent);
    /// Whether a text can be a settings file of this program: characters a
    /// properties text holds (tab, line ends, form feed, printable Latin-1),
    /// and every line that is no comment, blank or continuation a key, then
    /// '=' or ':', the key no longer than kMaxKeyLength. A file enciphered
    /// under another pass phrase may still decipher with valid padding; its
    /// text is then noise and fails this test. `why` names the first fault.
    static bool isPlausibleSettingsText(const QByteArray& text, QString* why = nullptr);
    static constexpr int kMaxKeyLength = 256;
    /// The settings text with the "_win32" filler entry when it is shorter than 2048 bytes.
    static QByteArray appendFiller(const QByteArray& settings);

    /// Values read from another file (the legacy one): kept and marked for saving.
    void takeOverValues(const QHash<QString, QString>& values)
    {
        replaceValues(values);
        setDirty(true);
    }

    static constexpr const char* kFillerKey = "_win32";

private:
    bool m_memoryOnly;
};
