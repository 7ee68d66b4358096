#pragma once

#include <QObject>
#include <QPointer>
#include <QTableWidget>

class QMimeData;

/// Drops a dragged text into a table: into the row under the pointer, or as
/// a new last row. The empty-value marker of a dragged row and a drop
/// without text both write an empty cell.
class TableItemInserter : public QObject {
public:
    /// `column` -1 writes the row's first cell; `replace` false appends a row.
    TableItemInserter(QTableWidget* table, int column, bool replace);

    /// The operation to offer: copying when the source allows it, else none.
    static Qt::DropAction dragEnter(Qt::DropActions allowed, Qt::DropAction proposed);
    /// False (refused) when writing into a row and none is under `pos` (viewport coordinates).
    bool dropAccept(const QPoint& pos) const;
    /// Writes the text; answers the row written, -1 when none.
    int drop(const QPoint& pos, const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QTableWidget> m_table;
    int m_column;
    bool m_replace;
};
