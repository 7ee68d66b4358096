#pragma once

#include <QString>

/// Breaks long texts into lines at the line-break opportunities of the
/// default locale (after blanks, after hyphens, around existing line breaks).
class TextWrap {
public:
    /// Short enough texts come back as they are. Lines are joined only with
    /// `lineSeparator`, and there is none after the final line.
    static QString wrap(const QString& text, int width, const QString& lineSeparator);
};
