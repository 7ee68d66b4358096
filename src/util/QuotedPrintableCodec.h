#pragma once

#include <QString>

/// Quoted-printable of vCard 2.1 values: ISO-8859-1 bytes (others become
/// "?"), no soft line breaks, blanks escaped only at a line's end.
class QuotedPrintableCodec {
public:
    /// A CR LF of the text is written as "=0D=0A", so line breaks survive.
    static QString encode(const QString& text);
    /// Only upper-case hex digits form escapes; malformed ones stay as they
    /// stand; "=" CR LF is a soft line break; trailing blanks are dropped.
    static QString decode(const QString& text);
    static void appendEscaped(int byte, QString& out);
};
