#pragma once

#include <QByteArray>
#include <QString>

/// Password-based encryption of PKCS #5 v1.5 (PBES1) with MD5 and DES-CBC,
/// PKCS #5 padding: the one scheme everything enciphered by the program uses.
/// Kept free of the program's logging and exceptions so that the build tool
/// that enciphers shipped resources links exactly this code.
class PbeCipher {
public:
    /// Derives key and IV once (PBKDF1 with MD5). `passPhrase` is taken one
    /// byte per character, as the scheme's key factory takes it.
    PbeCipher(const QByteArray& passPhrase, const QByteArray& salt, int iterations = 20);
    ~PbeCipher();
    PbeCipher(const PbeCipher&) = delete;
    PbeCipher& operator=(const PbeCipher&) = delete;

    bool isValid() const { return m_error.isNull(); }
    /// Why the set-up failed; null when it did not.
    QString initError() const { return m_error; }

    /// Both return false and set `error` on failure. Safe to call from
    /// several threads at once (each call uses its own cipher context).
    bool encrypt(const QByteArray& plain, QByteArray& out, QString& error) const;
    bool decrypt(const QByteArray& cipherText, QByteArray& out, QString& error) const;

    /// The program's instance, keyed with the build's pass phrase and salt.
    static const PbeCipher& buildDefault();

    /// "UTF16" as the cipher's texts use it: mark FE FF, then big-endian units.
    static QByteArray utf16Bytes(const QString& text);
    /// Byte order comes from a leading BOM (FE FF or FF FE), defaulting to
    /// big-endian; the BOM is not part of the result. Odd byte counts fail.
    static bool fromUtf16Bytes(const QByteArray& bytes, QString& out);

    /// The cipher's Base64: 76-character lines, each (the last too) ended by CR LF.
    static QByteArray base64Encode(const QByteArray& bytes);
    /// Skips CR and LF wherever they stand; anything else outside the
    /// alphabet, or bad padding, fails.
    static bool base64Decode(const QByteArray& text, QByteArray& out);

    /// Hidden-literal form of a text: upper-case hex of the Base64 text of
    /// the enciphered UTF16 bytes.
    bool hiddenLiteral(const QString& text, QByteArray& out, QString& error) const;

private:
    QByteArray m_key;
    QByteArray m_iv;
    QString m_error;
    void* m_cipher = nullptr; // EVP_CIPHER*, fetched once
};
