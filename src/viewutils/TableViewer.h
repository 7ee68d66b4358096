#pragma once

#include "viewutils/SortingRowProxy.h"
#include "viewutils/TableColumnSorter.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVariant>

class CellEditor;
class CellModifier;
class TableColumnSorter;
class TableLabelProvider;

/// A table over the rows of a provider's model (the rows in column 0 under
/// Qt::UserRole, see RowElement). The rows are shown in the provider's order
/// or, once a column sorter takes over, stably sorted by it; Qt's own header
/// sorting stays off. A click on a cell with an editor edits it through the
/// cell modifier.
class TableViewer : public QObject {
public:
    /// `table` is not owned; the viewer lives with it.
    explicit TableViewer(QTableView* table);

    QTableView* getTable() const { return m_table.data(); }
    SortingRowProxy* getSorting() const { return m_proxy; }

    /// The provider's model (not owned); it supplies rows and default texts.
    void setContentProvider(QAbstractItemModel* model);
    QAbstractItemModel* getContentProvider() const { return m_source.data(); }
    /// Texts from `provider` (not owned) instead of the model's; nullptr: the model's.
    void setLabelProvider(const TableLabelProvider* provider);
    /// The header text (and tool tip, when not null) of a column.
    void setColumnTitle(int column, const QString& title, const QString& toolTip = QString());
    QString columnTitle(int column) const;
    void setColumnProperties(const QStringList& properties) { m_properties = properties; }
    QStringList getColumnProperties() const { return m_properties; }
    /// One editor per column (not owned; nullptr: the column is not edited).
    void setCellEditors(const QList<CellEditor*>& editors);
    void setCellModifier(CellModifier* modifier) { m_modifier = modifier; }
    CellModifier* getCellModifier() const { return m_modifier; }

    /// The rows in the order shown.
    QVariantList getElements() const;
    QVariant elementAt(int row) const;
    /// Every cell is read again and the rows sorted again.
    void refresh();

    /// Starts editing the cell of `element` in `column`; false when it cannot be edited.
    bool editElement(const QVariant& element, int column);
    bool isCellEditorActive() const;
    CellEditor* activeEditor() const { return m_active; }

private:
    void applyEditorValue();
    void editorClosed();

    QPointer<QTableView> m_table;
    SortingRowProxy* m_proxy;
    QPointer<QAbstractItemModel> m_source;
    QStringList m_properties;
    QList<CellEditor*> m_editors;
    CellModifier* m_modifier = nullptr;
    CellEditor* m_active = nullptr;
    QVariant m_editedElement;
    int m_editedColumn = -1;
};
