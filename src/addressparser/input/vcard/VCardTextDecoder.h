#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Bytes of a vCard file to text and back. A named encoding goes through
/// ICU's converters, which know far more charsets than QStringConverter
/// (windows-1252, ISO-8859-15, ...); without a name the file-text rule
/// applies (UTF-8 when valid, else Windows-1252).
namespace VCardTextDecoder {
/// Throws UnsupportedEncodingException ("Encoding " + name + "not supported.")
/// for a name no converter knows.
QString decode(const QByteArray& bytes, const QString& encodingName);
/// True when a converter of that name exists.
bool isKnownEncoding(const QString& encodingName);
/// Decodes with the named charset when it is known; std::nullopt otherwise.
std::optional<QString> decodeIfKnown(const QByteArray& bytes, const QString& charsetName);
}
