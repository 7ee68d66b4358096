#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QTableWidget;
class QWidget;

/// The row tip of a table: resting the pointer on a row shows all of the
/// row's fields, one per line, in a small window at the row's first cell.
/// A key, a pointer move or the table's end closes it; a click on the tip
/// selects its row (without a parse) and closes it.
class CsvRowToolTip : public QObject {
    Q_OBJECT
public:
    /// `fullText(row)`: the row's fields joined with CR LF; null shows no tip.
    CsvRowToolTip(QTableWidget* table, std::function<QString(int row)> fullText);
    ~CsvRowToolTip() override;

    /// The open tip, if any.
    QWidget* tip() const { return m_tip; }
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(int row);

    QTableWidget* m_table;
    std::function<QString(int)> m_fullText;
    QPointer<QWidget> m_tip;
    // Held as a plain object: the filter still sees the label's events while
    // it is being destroyed, when it is no longer a QLabel.
    QPointer<QObject> m_label;
};
