#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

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
    /// The feedback while a text is dragged over `pos` (viewport
    /// coordinates): the row there is selected when writing into rows, and
    /// near an edge of the viewport the table scrolls that way, step by
    /// step, until the pointer leaves the edge or the drag ends.
    void dragOver(const QPoint& pos);
    /// True while the table scrolls for a drag.
    bool isScrolling() const { return m_scrollTimer.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The direction to scroll for the pointer at `pos`: -1, 0 or 1 per axis.
    QPoint scrollDirection(const QPoint& pos) const;
    void scrollStep();
    void stopScrolling() { m_scrollTimer.stop(); }

    QPointer<QTableWidget> m_table;
    QTimer m_scrollTimer;
    QPoint m_dragPos;
    int m_column;
    bool m_replace;
};
