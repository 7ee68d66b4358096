#pragma once

#include <QString>

class QObject;

/// One line of a "~#~" list (or of a character-separated table): the first
/// four fields trimmed for the columns, and every field, untrimmed, for the
/// parse. A column whose field does not exist stays null.
struct KlickTelRow {
    QString column1;
    QString column2;
    QString column3;
    QString column4;
    /// All fields of the line joined with CR LF.
    QString fullText;
    /// The page whose row list holds the row.
    QObject* page = nullptr;

    QString column(int index) const;
};

/// The character-separated table keeps the same rows.
using CsvTableRow = KlickTelRow;
