#pragma once

#include <QString>
#include <QStringList>

/// Cuts an input text at the separator the user chose
/// ("parser.part_separator"), or automatically ("<AUTO>").
class AddressLineSplitter {
public:
    /// The separator choices offered by default.
    static const QStringList& SEPARATOR_CHOICES();
    /// The pattern of the automatic choice; throws IllegalStateException
    /// when it cannot be read.
    static const QString& autoSplitPattern();

    /// Cuts the text at the pieces of `separator`, re-joins neighbours that
    /// belong together (short pieces, digit groups) and appends the pieces
    /// to result; false (nothing appended) for fewer than two pieces.
    static bool rejoinAtDashes(QStringList& result, const QString& separator, const QString& text);
    /// The text a fixed choice cuts at ("\t" for "<TAB>", else the choice
    /// itself); null for no choice, "<OFF>" and "<AUTO>".
    static QString fixedSeparator(const QString& separatorChoice);
    /// The text with every cut turned into "\r\n". For "<AUTO>" a pattern
    /// that cannot be read or compiled throws (IllegalStateException,
    /// PatternSyntaxException).
    static QString splitLines(const QString& text, const QString& separatorChoice);
    static QStringList splitAllAtDashes(const QStringList& lines);
};
