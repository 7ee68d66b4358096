#pragma once

#include <QByteArray>
#include <QString>

/// Bytes <-> hexadecimal text (written upper case, read in either case) and CRC-32.
namespace HexUtil {
/// One byte per pair of characters (an odd last character is ignored). A pair
/// is read as an integer: "-1" gives 0xFF. A pair that is no number throws
/// IllegalArgumentException ("For input string: \"zz\"", the integer parser's text).
QByteArray hexToBytes(const QString& text);
/// Two upper-case digits per byte; an empty array gives "".
QString bytesToHex(const QByteArray& bytes);
/// CRC-32 of ZIP and zlib, 0 .. 4294967295.
qint64 crc32(const QByteArray& bytes);
}
