#pragma once

#include <QStringList>

/// Lines that name other people than the contact, dropped before the
/// recognition steps see them.
/// - A CV pasted whole names former employers, schools and roles: a line
///   opening with a period of time ("2019–2023 Controllerin, Muster AG");
///   a period alone on its line with the lines after it up to the next
///   blank line; a history heading ("Berufserfahrung", "Work experience")
///   that such a period follows, with its lines.
/// - An imprint names its hoster, web designer, photographer, chamber and
///   supervising authority: a line under such a label ("Hébergeur : …"),
///   or the label alone on its line and at most four lines after it up to
///   the next blank line.
/// - Lines that name no one: a list of trades or services ("Malerarbeiten ·
///   Fassaden · Bodenbeläge") and the header of a directory's hit list
///   ("Ergebnis 3 von 17 – Branchenbuch …").
class ForeignLineFilter {
public:
    /// The lines without those of others; blank elements (empty strings)
    /// stay.
    static QStringList dropForeignLines(const QStringList& lines);
};
