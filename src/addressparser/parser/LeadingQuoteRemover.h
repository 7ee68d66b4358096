#pragma once

#include <QStringList>

/// Removes the quote markers mail programs put before quoted lines (">",
/// "&gt;", "|", ",", ";") and drops separator lines that start with "---".
class LeadingQuoteRemover {
public:
    /// The text without leading markers, trimmed; null when nothing remains
    /// or the text is a separator line.
    static QString removeLeadingQuotes(const QString& text);
    /// removeLeadingQuotes on every element that is not blank; elements that
    /// become null are dropped, null and blank elements stay.
    static QStringList removeFromLines(const QStringList& lines);
};
