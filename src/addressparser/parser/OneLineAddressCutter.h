#pragma once

#include <QString>
#include <QStringList>

/// Cuts an address written on one line ("Anna Berg, Muster GmbH, Hauptstr. 5,
/// 80331 München") into the lines it would have on an envelope, so that the
/// steps that read street, ZIP and city lines see the parts one by one.
/// Commas cut; the commas that a line of some country's address form keeps
/// stay: a house number written apart from its street ("2, rue de la Paix",
/// "Rua Augusta, 65"), a state with its ZIP code after the city ("Denver, CO
/// 80202"), and a street with its town when the text gives no ZIP code
/// ("Esplanade 17, Berlin"). A ZIP code alone before its town joins it.
class OneLineAddressCutter {
public:
    /// The lines of one input line; the line itself, in a list of one, when
    /// it does not read as an address. wholeText: the line is all the input
    /// holds, so no further sign of an address is needed.
    static QStringList cut(const QString& line, bool wholeText);
    /// The text in stretches: each line that `cut` cuts gives its lines, a
    /// stretch each; the lines between stay one stretch, their breaks kept.
    static QStringList cutLines(const QString& text);
};
