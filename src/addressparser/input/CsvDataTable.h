#pragma once

#include "ListTableSupport.h"
#include "lists/KlickTelRow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTableWidget>

class CharacterSeparatedValuesTable;
class DataInputTarget;
class QWidget;

/// Column texts of the character-separated table's rows.
class CsvRowLabelProvider {
public:
    static QString columnText(const CsvTableRow& row, int column) { return row.column(column); }
};

// Every list table shows its page's rows the same way.
using CsvTableContentProvider = ListTableContentProvider<CsvTableRow>;

/// The four-column table of the character-separated input. A load splits
/// each line at any character of the separator chosen in the page's combo.
class CsvDataTable : public QObject {
    Q_OBJECT
public:
    explicit CsvDataTable(CharacterSeparatedValuesTable* page);

    QTableWidget* createTable(DataInputTarget* dataInput, QWidget* parent);
    /// Takes the separator from the combo (a typed one joins its items,
    /// sorted), loads the text and selects the first row without parsing.
    void setText(const QString& text);
    /// Replaces the rows by the lines of the text (at most 500, after a
    /// dialog), fields cut at any of `separatorChars`. Does not refresh.
    void loadText(const QString& separatorChars, const QString& text);
    void refresh();
    void clear();
    QTableWidget* getTable() const { return m_table; }
    CharacterSeparatedValuesTable* getPage() const { return m_page; }

private:
    QString takeSeparator();

    CharacterSeparatedValuesTable* m_page;
    QPointer<QTableWidget> m_table;
};
