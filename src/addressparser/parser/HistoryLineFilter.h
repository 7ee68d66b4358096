#pragma once

#include <QStringList>

/// A CV pasted whole names the person's contact data and, apart from it,
/// former employers, schools and roles. Those history lines are dropped: a
/// line opening with a period of time ("2019–2023 Controllerin, Muster
/// AG"); a period alone on its line together with the lines after it up to
/// the next blank line; a history heading ("Berufserfahrung", "Work
/// experience") that such a period follows, with its lines.
class HistoryLineFilter {
public:
    /// The lines without the history; blank elements (empty strings) stay.
    static QStringList dropHistory(const QStringList& lines);
};
