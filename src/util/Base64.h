#pragma once

#include <QByteArray>

/// The Base64 codec of the vCard code: 64-character lines, each ended by CR LF
/// (an empty input gives CR LF alone). Not the cipher's Base64.
namespace Base64 {
QByteArray encode(const QByteArray& bytes);
/// Skips bytes outside 0x21..0x7F. Throws IllegalArgumentException
/// "Length not a multiple of 4" or "Invalid character [a, b, c, d]".
QByteArray decode(const QByteArray& bytes);
/// One group of four; returns the number of bytes written at out[position].
int decodeQuad(char c0, char c1, char c2, char c3, int position, QByteArray& out);
}
