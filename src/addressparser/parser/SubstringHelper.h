#pragma once

#include <QString>

/// Cutting known pieces off a text.
class SubstringHelper {
public:
    /// Cuts prefix.size() characters off the front of `text` (the caller has
    /// matched them already); "" if nothing is left, and with `trim` the
    /// blanks that follow go too.
    static QString after(bool trim, const QString& prefix, const QString& text);
    /// The text without the dots at either end ("ca." gives "ca").
    static QString stripDotsAtEnds(const QString& text);
};
