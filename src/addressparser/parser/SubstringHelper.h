#pragma once

#include <QString>

/// Cutting known pieces off a text.
class SubstringHelper {
public:
    /// The text without as many leading characters as the prefix has; ""
    /// when the prefix is at least as long; leading blanks removed when trim.
    static QString after(bool trim, const QString& prefix, const QString& text);
    /// The text without the dots at either end ("ca." gives "ca").
    static QString stripDotsAtEnds(const QString& text);
};
