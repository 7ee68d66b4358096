#pragma once

#include "viewutils/RowElement.h"

#include <QItemSelectionModel>
#include <QList>
#include <QGridLayout>
#include <QPushButton>
#include <QTableView>
#include <functional>

class CellEditor;
class CellModifier;
class TableLabelProvider;
class TableViewer;

/// Shared pieces of the settings list tables.
namespace SettingsListTable {

/// A table in the style of the settings lists (one row selected at a
/// time, whole rows, grid and header shown, movable columns) under the shared table viewer:
/// rows from model, texts and pictures from labels, one editor per column
/// (nullptr: not edited) working through modifier. None of the pointers is
/// owned. The table is viewer->getTable().
TableViewer* createViewer(QWidget* parent, QAbstractItemModel* model, const QList<int>& widths,
                          const QStringList& properties, const TableLabelProvider* labels,
                          const QList<CellEditor*>& editors, CellModifier* modifier);

/// The same style for a table made by the caller (model: null keeps the
/// table's own).
void configure(QTableView* table, QAbstractItemModel* model, const QList<int>& widths);

/// The given column widths, each widened where the column's title needs more.
void applyWidths(QTableView* table, const QList<int>& widths);

struct ListButtons {
    QPushButton* newButton = nullptr;
    QPushButton* removeButton = nullptr;
};

/// The table in the left column of layout from row firstRow over two rows,
/// New and Remove (disabled) at the top of the right column. The handlers
/// run guarded; with removeFollowsSelection Remove is enabled exactly while
/// a row is selected.
ListButtons placeTableAndButtons(QGridLayout* layout, QTableView* table, int firstRow, const QString& newText,
                                 const QString& removeText, std::function<void()> onNew,
                                 std::function<void()> onRemove, bool removeFollowsSelection);

struct ListPage {
    QWidget* composite = nullptr;
    QTableView* table = nullptr;
    ListButtons buttons;
};

/// The body of a page that is one settings list: a composite (margins and
/// spacing 5) holding the table makeTable creates in it and New and Remove
/// beside it as placeTableAndButtons places them (Remove left to the page).
/// Each change of the table's selection runs onSelection.
ListPage createListPage(QWidget* parent, const std::function<QTableView*(QWidget*)>& makeTable,
                        const QString& newText, const QString& removeText, std::function<void()> onNew,
                        std::function<void()> onRemove, std::function<void(QTableView*)> onSelection);

/// Whether the table has a selected row.
bool hasSelection(const QTableView* table);

/// The list element shown in the selected row (whatever the sorting), or
/// nullptr.
template <typename Row>
Row* selectedRow(const QTableView* table)
{
    if (!table || !table->selectionModel())
        return nullptr;
    const QModelIndexList rows = table->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return nullptr;
    return RowElement::rowOf<Row>(rows.first().data(Qt::UserRole), "list row");
}

/// Removes the element that row points at from list; false when it is not
/// one of the list's elements.
template <typename Row>
bool removeRow(QList<Row>& list, const Row* row)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (&list[i] == row) {
            list.removeAt(i);
            return true;
        }
    }
    return false;
}

/// Removes the element shown in the table's selected row from list, if any.
template <typename Row>
void removeSelectedRow(QList<Row>& list, const QTableView* table)
{
    if (const Row* row = selectedRow<Row>(table))
        removeRow(list, row);
}

} // namespace SettingsListTable
