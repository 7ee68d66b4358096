#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QTableWidget;
class QWidget;

class CsvRowToolTip;

/// The label of an open row tip: a press selects the tip's row in the table
/// (without a parse) and closes the tip; the pointer leaving closes it.
class CsvRowToolTipLabelListener : public QObject {
public:
    CsvRowToolTipLabelListener(CsvRowToolTip* tipper, QTableWidget* table, int row, QObject* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CsvRowToolTip* m_tipper;
    QTableWidget* m_table;
    int m_row;
};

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
    /// Closes the tip once control is back in the event loop (its label
    /// may still be handling an event).
    void closeLater();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(int row);

    QTableWidget* m_table;
    std::function<QString(int)> m_fullText;
    QPointer<QWidget> m_tip;
};

// The vCard table's row tip works alike; only its text differs.
using VCardTableToolTipListener = CsvRowToolTip;
using VCardTableItemListener = CsvRowToolTipLabelListener;
