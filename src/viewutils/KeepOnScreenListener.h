#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollArea>

/// Keeps the rows of a scrolled list on screen: when a row (or anything in
/// it) takes the focus or a mouse press, the area scrolls until the whole
/// row is visible. One listener serves every row of the list.
class KeepOnScreenListener : public QObject {
public:
    explicit KeepOnScreenListener(QScrollArea* area, QObject* parent = nullptr);

    /// Watches `row` and what it holds; a row is watched at most once.
    void attach(QWidget* row);
    void detach(QWidget* row);
    bool isAttached(const QWidget* row) const;
    /// Scrolls the area so that `row` is fully visible.
    void keepOnScreen(QWidget* row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* rowOf(QObject* watched) const;

    QPointer<QScrollArea> m_area;
    QList<QPointer<QWidget>> m_rows;
};
