#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

/// Text operations the parser relies on rule by rule. Absent text is a null
/// QString; unless noted an absent input gives an absent result. Operations
/// that return a list give an empty list where the input is absent.
/// Trimming, whitespace and case follow JavaString.
namespace StringUtil {

// Splitting and joining
/// Pieces between occurrences of a non-empty separator; empty pieces kept.
/// "" gives no pieces.
QStringList split(const QString& text, const QString& separator);
/// Appends the pieces to target (a new list when null) and returns it;
/// with strip each piece is stripped and empty ones are dropped. A null or
/// empty separator adds the whole text.
QStringList splitInto(const QString& text, const QString& separator, bool strip, QStringList* target = nullptr);
QStringList splitToList(const QString& text, const QString& separator, bool strip);
/// Splits at any of the characters (null: at whitespace), trims, drops empties.
QStringList splitTrimmed(const QString& text, const QString& separatorChars);
/// The list inputs' cut: every character of `separatorChars` separates, a run
/// of them counts as one (null: any whitespace), and no piece is empty;
/// pieces are not trimmed
/// ("A#B~C" at "~#~" gives A, B and C). Null or empty text: no pieces.
QStringList splitAtAnyChar(const QString& text, const QString& separatorChars);
QStringList trimAll(const QStringList& texts);
/// Null for a null text.
std::optional<QHash<QString, QString>> parseKeyValues(const QString& text, const QString& pairSeparator,
                                                      const QString& keyValueSeparator, bool stripValues);
QStringList toList(const QStringList& array);
/// Present elements joined; "" when none.
QString joinNonNull(const QStringList& values, const QString& separator);
/// Elements start..end-1; null elements add nothing but their separators.
QString joinRange(const QStringList& array, int start, int end, const QString& separator);
QString joinFrom(const QStringList& array, int start, const QString& separator);
void appendSeparated(QString& buffer, const QString& text, const QString& separator);

// Trimming, stripping and removing
QString nullToEmpty(const QString& text);
/// The trimmed text; absent where nothing is left (or the text is absent).
QString trimToNull(const QString& text);
QString trimLeading(const QString& text);
QString lettersOnly(const QString& text);
QString trimToLetters(const QString& text);
QString trimToLettersOrDigits(const QString& text);
QString stripChar(const QString& text, QChar c);
QString stripChars(const QString& text, const QString& chars);
QString stripTrailingChars(const QString& text, const QString& chars);
QString removeChars(const QString& chars, const QString& text);
QString removeLineBreaksAndTabs(const QString& text);
QString tabsToBlanks(const QString& text);
QString replaceLastLineBreak(const QString& text);
QString stripPrefixIgnoreCase(const QString& text, const QString& prefix);
/// Removes the words from the front, case-insensitively, restarting with the
/// first word after every change; a blank result is absent.
QString stripPrefixes(const QString& text, const QStringList& prefixes);

// Searching and testing
bool startsWith(const QString& text, const QString& prefix, bool ignoreCase);
bool startsWithAny(const QString& text, const QStringList& prefixes, bool ignoreCase);
/// Only the first occurrence counts; it must be bounded by blanks or the ends.
bool containsWord(const QString& text, const QString& word);
int indexOfFirstDigit(const QString& text);
int indexOfDigit(const QString& text, int start);
int indexOfNonDigit(const QString& text, int start);
/// Inclusive index range of the first run of ASCII digits.
std::optional<std::pair<int, int>> findDigitRun(const QString& text);
QString tailFromSecondLast(const QString& text, QChar c);

// Formatting
QString indent(const QString& text, int count);
QString abbreviate(const QString& text, int maxWidth);
/// Throws IllegalArgumentException "Size have to be greater then 0" for width <= 0.
QStringList wrapWords(const QString& text, int width);
QString wrap(const QString& text, int width, const QString& lineSeparator);
QString wrapLines(const QString& text, int width);
/// Each character of the text, recoded through the character set (null:
/// the system default) and read back as UTF-8, as "\u" + four lower-case hex digits.
/// Throws IllegalArgumentException for an unknown character set.
QString toUnicodeEscapes(const QString& text, const QString& charsetName = QString());

/// A size limit as messages name it: "4 MB", "512 KB" or "100 bytes"
/// (whole binary units only, else the next smaller unit).
QString byteSizeText(qint64 bytes);

/// Cuts at each separator not preceded by a backslash, as vCard values
/// escape theirs; the escapes stay in the pieces.
QStringList cutAtUnescaped(const QString& value, QChar separator);

} // namespace StringUtil
