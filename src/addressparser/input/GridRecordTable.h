#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTableWidget>
#include <memory>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QTableWidget> m_table;
    GridTable* m_receiver = nullptr;
};
