#pragma once

#include <QStringList>

/// Cuts pasted text into trimmed lines and finds the separator of
/// label/value lines.
class TextLineCleaner {
public:
    /// ":", "-", "=" in this order.
    static const QStringList& separators();
    /// The lines that are not blank, trimmed, in order.
    static QStringList splitLines(const QString& text);
    /// The lines that hold a letter or a digit.
    static QStringList keepLinesWithLetterOrDigit(const QStringList& lines);
    /// The separator most lines contain (the earlier on a tie), null for none.
    static QString countSeparatorLines(const QStringList& lines);
};
