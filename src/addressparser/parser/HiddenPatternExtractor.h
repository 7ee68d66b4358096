#pragma once

#include <QString>

/// Cuts leading noise off a line before it is read as a name: labels such
/// as "Name:" or "Ansprechpartner:", greetings, "i.A.". The pattern's group
/// "RM" is the leading text to drop.
class HiddenPatternExtractor {
public:
    /// Null for a null or blank text and when nothing remains.
    static QString cutLeadingNoise(const QString& text);
    /// Drops `length` leading characters and the blanks after them; "" when
    /// the text is not longer than that.
    static QString cutPrefix(const QString& text, qsizetype length);
};
