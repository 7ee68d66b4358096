#pragma once

#include <QString>

class WebFormFieldRow;
class WebFormFieldsTable;

/// The texts of the second label dialog's table: the field's label, and its
/// labels joined by ", " or the invitation to enter some.
class WebFormFieldLabelProvider {
public:
    explicit WebFormFieldLabelProvider(WebFormFieldsTable* table) : m_table(table) {}
    QString getColumnText(const WebFormFieldRow& row, int column) const;

private:
    WebFormFieldsTable* m_table;
};
