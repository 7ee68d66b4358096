#pragma once

#include <QString>
#include <QStringView>

/// The string rules the program relies on, each written once.
/// Absent text is a null QString; the empty text is QString("") (isNull false).
namespace JavaString {
/// Removes every character <= U+0020 from both ends. Null stays null.
QString trim(const QString& s);
/// Leading part of trim only.
QString trimLeading(const QString& s);
/// Whitespace test: the controls U+0009..U+000D and U+001C..U+001F, plus
/// space, line and paragraph separators (Zs/Zl/Zp) other than the
/// non-breaking ones U+00A0, U+2007, U+202F.
bool isWhitespace(QChar c);
/// Removes whitespace (isWhitespace) from both ends.
QString strip(const QString& s);
/// Lu, Ll, Lt, Lm, Lo.
bool isLetter(QChar c);
/// Letter or Nd.
bool isLetterOrDigit(QChar c);
/// s[0]*31^(n-1) + ... over UTF-16 units, 32-bit wrap-around.
qint32 hashCode(const QString& s);
/// Lower / upper case in the process's default locale.
QString toLowerCase(const QString& s);
QString toUpperCase(const QString& s);
/// Where toLowerCase(s) is the plain ASCII lowering of s (s is all ASCII and
/// the default locale lowers it no other way), writes that to `out`, which
/// has room for s.size() units, and returns true; else false, `out` unused.
/// For lookups that need the lower-case key but no QString of it.
bool toLowerCaseAscii(QStringView s, char16_t* out);
/// toLowerCase(text).startsWith(toLowerCase(prefix)), without making either
/// lower-case text where both are plain ASCII.
bool lowerCaseStartsWith(const QString& text, const QString& prefix);
}

/// MessageFormat-style "{0}" placeholders (with '' and quoted text as the
/// platform's message format handles them). Not QString::arg.
namespace MessageFormat {
QString format(const QString& pattern, const QStringList& arguments);
}
