#pragma once

#include "DataInputHelpListener.h"
#include "DataInputTarget.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class AddressVO;
class DataInput;
class GridTable;

/// The grid's Close Grid item: back to the raw input.
class GridTableCloseListener : public ListenerBase {
public:
    explicit GridTableCloseListener(GridTable* grid) : m_grid(grid) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    GridTable* m_grid;
};

/// The grid's Help item opens the data inputs' help page.
using GridTableHelpListener = DataInputHelpListener;

class GridRecordTable;
class QTableWidget;
class QWidget;
struct InputRecordList;

/// The grid of records: the record table and a small vertical tool bar
/// (Close Grid, Help). Choosing a row hands that record to the data input; a
/// text pasted or dropped onto it replaces the grid by the raw input.
class GridTable : public QObject, public DataInputTarget {
    Q_OBJECT
public:
    GridTable(DataInput* owner, std::shared_ptr<InputRecordList> records);
    ~GridTable() override;

    void setCapturedText(const QString& text) override;
    virtual QWidget* createContents(QWidget* parent);
    virtual void setText(const QString& text) { setCapturedText(text); }
    virtual void setRecords(std::shared_ptr<InputRecordList> records);
    void clear() override;
    virtual void chooseSelectedRow();
    virtual void closeGrid();
    virtual std::shared_ptr<InputRecordList> getRecords() const { return m_records; }
    virtual void setOwner(DataInput* owner) { m_owner = owner; }

    QTableWidget* table() const;
    GridRecordTable* recordTable() const { return m_recordTable.get(); }

    /// How the help item opens its page (see DataInputHelpListener).
    static void setHelpOpener(std::function<void(const QString& page)> opener);
    /// Opens a help page of the data inputs through that opener.
    static void openHelpPage(const QString& page);

private:
    DataInput* m_owner;
    std::unique_ptr<GridRecordTable> m_recordTable;
    std::shared_ptr<InputRecordList> m_records;
    GridTableHelpListener m_helpListener;
    GridTableCloseListener m_closeListener{this};
};

/// Chooses the grid's selected row when the user selects one: by a click,
/// also on the row already selected, or by moving the selection. A child of
/// the table it watches.
class GridSelectionListener : public QObject {
public:
    GridSelectionListener(GridTable* grid, QTableWidget* table);

private:
    void chooseRow();
    QPointer<GridTable> m_grid;
};
