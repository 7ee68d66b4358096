#pragma once

#include <QString>
#include <QVariant>

class WebFormFieldRow;
class WebFormFieldsTable;

/// Edits the Identifier cell: the text, one label a line, becomes the row's
/// labels without repeats and sorted; an empty text clears them.
class WebFormFieldsCellModifier {
public:
    explicit WebFormFieldsCellModifier(WebFormFieldsTable* table) : m_table(table) {}

    bool canModify(WebFormFieldRow* row, const QString& property) const;
    /// The row itself for the Identifier column, "" otherwise.
    QVariant getValue(WebFormFieldRow* row, const QString& property) const;
    void modify(WebFormFieldRow* row, const QString& property, const QVariant& value);

private:
    WebFormFieldsTable* m_table;
};
