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
    /// Lines that readSettingsText drops are still in it.
    static QByteArray decipherFile(const QByteArray& fileContent);
    /// The entries of a settings text and the lines that were left out.
    struct SettingsText {
        QHash<QString, QString> values;
        /// One text per dropped line: its number and what is wrong with it.
        QStringList dropped;
    };
    /// Reads a settings text entry by entry. An entry this program could
    /// never have written is dropped and named in `dropped`: characters a
    /// properties text does not hold (only tab, line ends, form feed and
    /// printable Latin-1), no '=' or ':' after the key, a key the store
    /// refuses (keyRefusal), a broken \u escape. Throws IOException when the
    /// text is no settings text at all, that is when more entries are
    /// dropped than kept: a file enciphered under another pass phrase may
    /// still decipher with valid padding, and its text is then such noise.
    static SettingsText readSettingsText(const QByteArray& text);
    /// Whether readSettingsText takes the text; `why` names the fault.
    static bool isPlausibleSettingsText(const QByteArray& text, QString* why = nullptr);
    /// One error entry per dropped line of `file`.
    static void logDroppedLines(const QString& file, const QStringList& dropped);
    /// The settings text with the "_win32" filler entry when it is shorter than 2048 bytes.
    static QByteArray appendFiller(const QByteArray& settings);

    /// Values read from another file (the legacy one): kept and marked for saving.
    void takeOverValues(const QHash<QString, QString>& values)
    {
        replaceValues(values);
        setDirty(true);
    }

private:
    bool m_memoryOnly;
};
