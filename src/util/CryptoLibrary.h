#pragma once

#include <QByteArray>
#include <QString>
#include <mutex>

class PbeCipher;

/// The program's one symmetric cipher (PBEWithMD5AndDES, fixed salt and IV,
/// so enciphering is deterministic). Texts go through encryptText /
/// decryptText ("UTF16" with byte-order mark); the preference file enciphers
/// its bytes with encrypt and reads them back with decrypt(text, "8859_1").
/// All failures are SecurityException.
class CryptoLibrary {
public:
    /// The single instance, created and keyed on first use.
    static CryptoLibrary* getInstance();

    QString decryptText(const QString& text);
    /// Keys the instance; fails with "Could not initialize CryptoLibrary: ...".
    void init(const QByteArray& passPhrase, const QByteArray& salt);
    /// Base64 (76-character lines, each ended by CR LF) of the cipher text.
    QString encrypt(const QByteArray& bytes);
    /// Charsets: "UTF16", "UTF-16", "8859_1", "ISO-8859-1", "UTF8", "UTF-8", "US-ASCII".
    QString decrypt(const QString& text, const QString& charsetName);
    QString encryptText(const QString& text);

    ~CryptoLibrary();

private:
    CryptoLibrary();
    std::recursive_mutex m_mutex;
    PbeCipher* m_cipher = nullptr;
    QString m_charset;
};
