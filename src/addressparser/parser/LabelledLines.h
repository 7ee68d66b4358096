#pragma once

#include "FieldLabelTable.h"

#include <QString>
#include <QStringList>

/// Reads labelled text (form mails, order mails, listings, pasted vCards)
/// into the lines the recognition steps expect: one "Label: value" line per
/// person, company and role field, the bare value for address, e-mail and
/// web fields, ZIP code and town joined on one line, empty fields dropped.
class LabelledLines {
public:
    struct Split {
        bool found = false;
        QString label;
        QString value;
        /// ':', '=', '\t', '|' or ' ' (a column of blanks).
        QChar separator;
    };

    /// The label and value of a line written "Label: value", "label=value",
    /// "Label<TAB>value", "| Label | value |" or, for a label of the table,
    /// "Label    value". Not found for other lines.
    static Split split(const QString& line);
    /// The lines with labelled fields rewritten; lines without a label stay.
    static QStringList normalize(const QStringList& lines);
    /// The lines of one vCard (BEGIN:VCARD to END:VCARD) as labelled lines.
    static QStringList readVCard(const QStringList& card);
    /// "-", "—", "n/a", "(none)", "keine": a field left empty on purpose.
    static bool isPlaceholder(const QString& value);
    /// Letters, blanks and the marks labels use; no sentence, no number.
    static bool isLabelLike(const QString& text);

private:
    static Split splitAnew(const QString& line);
};
