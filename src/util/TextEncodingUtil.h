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
}
