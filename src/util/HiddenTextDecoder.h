#pragma once

#include <QString>
#include <QStringList>

/// Turns a hidden literal (upper-case hex of the cipher's Base64 text of
/// the enciphered UTF16 bytes) back into its text at the moment of use.
class HiddenTextDecoder {
public:
    /// The plain text; null (and a log entry) when the literal cannot be
    /// deciphered, so that a caller never takes cipher text for a pattern.
    static QString decode(const QString& hidden);
    /// decode() of each element; an element that fails becomes null.
    static QStringList decodeLines(const QStringList& lines);
    /// The hidden literal of a text (what the build tool writes).
    static QString encode(const QString& text);
};

/// Helpers for settings kept as plain Base64 of the cipher output (no hex
/// layer on top). Cipher errors propagate as SecurityException.
class HiddenTextDecoderVariant {
public:
    /// Null passes through; everything else, even "", is encrypted.
    static QString encryptText(const QString& text);
    /// Null or empty gives null without touching the cipher.
    static QString decryptText(const QString& text);
};
