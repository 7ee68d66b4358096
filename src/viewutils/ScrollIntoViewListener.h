#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

/// Scrolls a scroll area so that a control that gets the focus is fully
/// visible.
class ScrollIntoViewListener : public QObject {
public:
    /// Watches `control`, a widget inside `area`'s content (and is deleted
    /// with the control).
    ScrollIntoViewListener(QScrollArea* area, QWidget* control);

    /// The new scroll origin for a control at `bounds` (content coordinates)
    /// in a visible part of `visible` size now scrolled to `origin`.
    static QPoint scrolledOrigin(const QRect& bounds, const QSize& visible, const QPoint& origin);

    void focusGained();
    /// Scrolls `area` so that `control` (inside its content) is fully visible.
    static void scrollIntoView(QScrollArea* area, QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QScrollArea> m_area;
    QPointer<QWidget> m_control;
};
