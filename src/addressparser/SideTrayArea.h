#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <memory>

class QGridLayout;
class SideTrayArea;
class TrayPage;

/// Watches the tray column's sash: where it is dropped sets the column's
/// width (the area keeps it between its limits). A child of the sash.
class TrayWidthListener : public QObject {
public:
    TrayWidthListener(SideTrayArea* area, QWidget* sash);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SideTrayArea* m_area;
};

/// Right-hand column of the main view holding the open side pages as tabs.
/// It is only there while at least one page is open: the window grows by the
/// column's width when the first page opens and shrinks back after the last
/// one closes.
class SideTrayArea {
public:
    static constexpr int kMinWidth = 250;
    static constexpr int kMaxWidth = 350;
    /// The narrowest tray opened on a small screen.
    static constexpr int kNarrowWidth = 180;
    /// Margins, spacing, separators and sash of the column.
    static constexpr int kColumnChrome = 40;

    /// `parent` is the view's outer widget; the column goes into `column` of
    /// its grid layout.
    explicit SideTrayArea(QWidget* parent);
    ~SideTrayArea();

    void openTray(std::shared_ptr<TrayPage> tray);
    void closeTray(const QString& trayId);
    void closeAllTrays();
    void selectTray(const QString& trayId);
    bool isTrayOpen(const QString& trayId) const;
    bool hasNoTray() const;

    QWidget* getParent() const { return m_parent; }
    QWidget* getShell() const;
    QWidget* getSash() const { return m_sash; }
    QWidget* getRightSeparator() const { return m_rightSeparator; }
    QTabWidget* tabFolder() const { return m_tabFolder; }
    int widthHint() const { return m_widthHint; }

    /// The sash was let go at `sashX` (parent coordinates): the tray takes
    /// the width right of it, bounded to [kMinWidth, kMaxWidth], and the
    /// shell is laid out anew when that changes the width.
    void sashDropped(int sashX);
    static int clampWidth(int width);

private:
    void addTab(TrayPage& tray);
    void applyWidthHint();
    /// Whether the screen holds the form at its narrowest and a narrow tray.
    bool roomForColumn() const;

    QPointer<QWidget> m_parent;
    QStringList m_ids;
    QList<std::shared_ptr<TrayPage>> m_trays;
    QPointer<QWidget> m_column;
    QPointer<QTabWidget> m_tabFolder;
    QPointer<QWidget> m_leftSeparator;
    QPointer<QWidget> m_sash;
    QPointer<QWidget> m_rightSeparator;
    int m_widthHint = kMinWidth;
};
