#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <Qt>

class QAbstractItemView;
class QMimeData;
class RowValueAccessor;
class RowViewer;

/// Drops a dragged text onto the value of the table row under the pointer
/// (the null marker stores an absent value). Installed on the view's
/// viewport; a drop beside the rows is refused.
class TableRowDropAdapter : public QObject {
public:
    /// Neither `viewer` nor `accessor` is owned; both must outlive the
    /// adapter. With `view` given, the adapter watches its viewport (and is
    /// deleted with the view).
    TableRowDropAdapter(RowViewer* viewer, const RowValueAccessor* accessor, QAbstractItemView* view = nullptr);

    /// Accept drops only over a row.
    bool validateDrop(const QVariant& target) const;
    /// Stores `data` into `target` when an operation remains and there is a
    /// target row; returns whether a row changed.
    bool performDrop(const QVariant& target, const QMimeData* data, Qt::DropAction action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RowViewer* m_viewer;
    const RowValueAccessor* m_accessor;
    QPointer<QAbstractItemView> m_view;
    // The viewport as it was when the filter was installed: while the view is
    // being destroyed its viewport still sends events, and the view can no
    // longer be asked for it.
    QPointer<QWidget> m_viewport;
};
