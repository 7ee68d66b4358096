#pragma once

#include <QString>
#include <Qt>

class QWidget;
class RowValueAccessor;
class RowViewer;

/// Drags the value of a table's selected row as text; after a move the
/// source row's value is cleared.
class TableRowDragSourceListener {
public:
    /// Sent in place of an absent or empty value, so the drop side can tell
    /// "no value" from a text.
    static const QString NULL_MARKER;

    /// Neither is owned; both must outlive the listener.
    TableRowDragSourceListener(RowViewer* viewer, const RowValueAccessor* accessor);

    /// Whether a drag may start: only with a selected row.
    bool dragStart() const;
    /// The dragged text: the selected row's value, or NULL_MARKER.
    QString dragSetData() const;
    /// After the drop: a completed move clears the selected row's value.
    void dragFinished(bool done, Qt::DropAction action);

    /// Runs a whole drag from `source` (for a view's startDrag override).
    /// Failures are reported, never raised.
    void startDrag(QWidget* source, Qt::DropActions supported);

private:
    RowViewer* m_viewer;
    const RowValueAccessor* m_accessor;
};
