#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

/// The byte/text conversions of the vCard code. Texts without a named
/// encoding use UTF-8, the platform's default here.
namespace TextEncodingUtil {
QString encodeQuotedPrintable(const QString& text);
QString decodeQuotedPrintable(const QString& text);
QByteArray encodeBase64(const QByteArray& bytes);
QByteArray decodeBase64(const QByteArray& bytes);
QByteArray decodeBase64Text(const QString& text);
/// CR LF, lone CR and lone LF become backslash + "n"; a CR as the very last byte is dropped.
QString escapeLineBreaks(const QString& text);
QByteArray escapeLineBreakBytes(const QByteArray& bytes);
/// Reads the device to its end with the same replacement (a lone CR at the end gives the escape).
QByteArray readEscapingLineBreaks(QIODevice& in);
/// Without TAB, LF, CR and blank bytes.
QByteArray removeBlankBytes(const QByteArray& bytes);
QByteArray readWithoutBlanks(QIODevice& in);
/// Text of a file whose encoding nobody named: UTF-8 when the bytes are valid
/// UTF-8 (a leading byte-order mark is dropped), else Windows-1252, the usual
/// encoding of such files written on Windows.
QString decodeFileText(const QByteArray& bytes);
/// Windows-1252 bytes to text; the five unassigned codes keep their C1 value.
QString decodeWindows1252(const QByteArray& bytes);
}
