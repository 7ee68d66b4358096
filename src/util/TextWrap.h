#pragma once

#include <QString>

/// Breaks long texts into lines at the line-break opportunities of the
/// default locale (after blanks, after hyphens, around existing line breaks).
class TextWrap {
public:
    /// A text not longer than the width is returned unchanged. The separator
    /// is the only break written; no separator follows the last line.
    static QString wrap(const QString& text, int width, const QString& lineSeparator);
};
