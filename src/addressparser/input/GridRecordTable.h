#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTableWidget>
#include <memory>

#include "ListTableSupport.h"
#include "viewutils/ListenerBase.h"

class AddressVO;
class GridTable;
class QTableWidget;
class QWidget;

/// The four-column table of the grid (Name, Street, City, Tel) over the
/// receiver's record list.
class GridRecordTable : public QObject {
    Q_OBJECT
public:
    GridRecordTable() = default;

    /// Shows the receiver's record list anew.
    virtual void refresh();
    virtual QTableWidget* createControl(GridTable* receiver, QWidget* parent);
    /// Empties the record list itself, then refreshes.
    virtual void clear();
    virtual QTableWidget* getControl() const { return m_table; }
    virtual void setReceiver(GridTable* receiver) { m_receiver = receiver; }

    /// The text of `column` for one record (the label provider).
    static QString columnText(const AddressVO& record, int column);

private:
    QPointer<QTableWidget> m_table;
    GridTable* m_receiver = nullptr;
    std::unique_ptr<ListenerBase> m_clearListener;
};

/// The grid's rows: the records of its list, in list order.
using GridTableContentProvider = ListTableContentProvider<std::shared_ptr<AddressVO>>;

/// The cell texts of a record in the grid (no images): Name, Street, City, Tel.
class GridTableLabelProvider {
public:
    static QString columnText(const AddressVO& record, int column);
    static QString columnText(const std::shared_ptr<AddressVO>& record, int column)
    {
        return record ? columnText(*record, column) : QString();
    }
};

/// The pointer resting over the grid gives it the keyboard focus, so that
/// Ctrl+V reaches it without a click.
using GridTableHoverListener = ListTableHoverFocus;

/// The grid's Clear menu item: empties the record list itself.
class GridTableClearListener : public ListenerBase {
public:
    explicit GridTableClearListener(GridRecordTable* table) : m_table(table) {}

protected:
    void handle(const SelectionEvent&) override
    {
        if (m_table)
            m_table->clear();
    }

private:
    QPointer<GridRecordTable> m_table;
};
