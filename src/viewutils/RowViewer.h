#pragma once

#include <QPoint>
#include <QVariant>

/// What the drag and drop classes need of a table: the selected row, the row
/// under the pointer and a refresh after a row object changed.
class RowViewer {
public:
    virtual ~RowViewer() = default;
    /// The element of the first selected row; an invalid QVariant when
    /// nothing is selected.
    virtual QVariant firstSelected() const = 0;
    /// The element of the row at `pos` (viewport coordinates); an invalid
    /// QVariant beside the rows.
    virtual QVariant elementAt(const QPoint& pos) const = 0;
    virtual void refresh() = 0;
};
