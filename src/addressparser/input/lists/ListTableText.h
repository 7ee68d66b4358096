#pragma once

#include "KlickTelRow.h"
#include "KlickTelViewRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// The text rules of the list inputs: lines, fields, limits and rows. No
/// widgets: the tables show the rows, and the dialog for a cut list.
namespace ListTableText {

/// Line limits of the inputs.
constexpr int EXHIBITOR_TABLE_LIMIT = 250;
constexpr int KLICKTEL_VIEW_LIMIT = 100;
constexpr int CSV_TABLE_LIMIT = 500;

/// Trimmed; null when nothing is left.
QString trimToNone(const QString& text);

/// The non-blank-separated lines of the text (a CR before LF stays), at most
/// `limit` of them; `cut` tells whether more were there.
QStringList lines(const QString& text, int limit, bool* cut = nullptr);

/// A row of the "~#~" list or the character-separated table: fields cut at
/// any of `separatorChars`. None for a line without fields.
std::optional<KlickTelRow> tableRow(const QString& line, const QString& separatorChars, QObject* page = nullptr);

/// A row of the comma list: four fields are name, street, city and phone,
/// three leave the street out, any other number is all name.
std::optional<KlickTelViewRow> viewRow(const QString& line);

} // namespace ListTableText
