#pragma once

#include <QPointer>
#include <functional>

#include "viewutils/RowViewer.h"

class QAbstractItemView;

/// A RowViewer over a Qt item view whose column-0 items hold the row
/// elements under `role`.
class ItemViewRowViewer : public RowViewer {
public:
    /// `refresh`, when given, replaces the default refresh (the model reports
    /// all its cells changed and the view repaints).
    explicit ItemViewRowViewer(QAbstractItemView* view, int role = Qt::UserRole, std::function<void()> refresh = {});

    QVariant firstSelected() const override;
    QVariant elementAt(const QPoint& pos) const override;
    void refresh() override;
    QAbstractItemView* view() const { return m_view; }

private:
    QPointer<QAbstractItemView> m_view;
    int m_role;
    std::function<void()> m_refresh;
};
