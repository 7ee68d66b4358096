#pragma once

#include <QByteArray>

/// Base64 as the vCard writer and reader need it: output broken into lines
/// of 64 characters with CR LF after each (empty input yields just CR LF).
/// The cipher has its own variant.
namespace Base64 {
QByteArray encode(const QByteArray& bytes);
/// Skips bytes outside 0x21..0x7F. Throws IllegalArgumentException
/// "Length not a multiple of 4" or "Invalid character [a, b, c, d]".
QByteArray decode(const QByteArray& bytes);
/// One group of four; returns the number of bytes written at out[position].
int decodeQuad(char c0, char c1, char c2, char c3, int position, QByteArray& out);
}
