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
    /// The settings text of a file content; throws on anything unreadable.
    static QByteArray decipherFile(const QByteArray& fileContent);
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
