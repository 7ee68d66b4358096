#pragma once

#include <QString>

/// Cutting a known prefix off a text by its length.
class SubstringHelper {
public:
    /// The text without as many leading characters as the prefix has; ""
    /// when the prefix is at least as long; leading blanks removed when trim.
    static QString after(bool trim, const QString& prefix, const QString& text);
};
