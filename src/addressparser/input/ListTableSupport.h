#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class ListenerBase;

class InputPageOwner;
class QAction;
class QTableWidget;
class QWidget;

/// The common parts of the list tables: the widget, its rows, the dialog
/// for a list that was cut, the row hand-off and the small event handlers.
class ListTableSupport {
public:
    /// A single-selection, whole-row table with header and grid lines and
    /// left-aligned columns of the given widths.
    static QTableWidget* createTable(QWidget* parent, const QStringList& headers, const QList<int>& widths);
    /// Refills the table: one row per entry, `cellText(row, column)`. Fires
    /// no selection signal.
    static void fill(QTableWidget* table, int rowCount, const std::function<QString(int row, int column)>& cellText);
    /// Selects the first row without firing a selection signal (no parse).
    static void selectFirstRow(QTableWidget* table);
    /// Hands each line of the text to `take`, at most `limit` of them; with
    /// more, the box below tells so first.
    static void readLines(QWidget* dialogParent, const QString& text, int limit,
                          const std::function<void(const QString& line)>& take);
    /// The information box telling that only `limit` lines are read.
    static void showCutDialog(QWidget* parent, int limit);
    /// The table's selected row, or -1.
    static int selectedRow(const QTableWidget* table);
    /// The selected row's text (`textOf`) goes to the owner's input, which
    /// is parsed (and exported when set so). Nothing without a selected row
    /// among the `rowCount` rows.
    static void parseSelectedRow(const QTableWidget* table, int rowCount, const std::function<QString(int row)>& textOf,
                                 InputPageOwner* owner);
    /// Puts `table` into its parent's grid layout: two rows high, filling.
    static void placeInGrid(QWidget* table, int columnSpan = 1);
    /// Shows an action in the table's pop-up menu, run by `listener`.
    /// Asks for a file and reads its whole text (UTF-8, else Windows-1252);
    /// null when none is read, each failure reported in a box.
    static QString readChosenFile(QWidget* parent);
    static QAction* addMenuItem(QTableWidget* table, const QString& text, const QString& image,
                                const QString& name, std::shared_ptr<ListenerBase> listener);
};

/// The rows a list table shows: the elements of its page's row list, in
/// list order, each cell's text from the row's label provider.
template <typename Row>
class ListTableContentProvider {
public:
    explicit ListTableContentProvider(const QList<Row>& rows) : m_rows(rows) {}
    const QList<Row>& getElements() const { return m_rows; }
    /// Refills `table` from the rows (ListTableSupport::fill).
    void fill(QTableWidget* table, QString (*columnText)(const Row& row, int column)) const
    {
        ListTableSupport::fill(table, int(m_rows.size()),
                               [this, columnText](int row, int column) { return columnText(m_rows.at(row), column); });
    }

private:
    const QList<Row>& m_rows;
};

/// The pointer entering a list table gives it the keyboard focus, so that
/// Ctrl+V reaches the table without a click.
class ListTableHoverFocus : public QObject {
public:
    explicit ListTableHoverFocus(QTableWidget* table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* m_table;
};

// Every list table takes the focus the same way.
using KlickTelTableHoverListener = ListTableHoverFocus;
using KlickTelViewHoverListener = ListTableHoverFocus;
using CsvTableHoverListener = ListTableHoverFocus;
using VCardTableHoverListener = ListTableHoverFocus;

/// Return and keypad Enter in a list table are consumed and run `onReturn`
/// (under the listener base), also when no row is selected.
class ListTableReturnKey : public QObject {
public:
    ListTableReturnKey(QTableWidget* table, std::function<void()> onReturn);
    /// A press of Return or of the keypad's Enter.
    static bool isReturnPress(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onReturn;
};

// Return parses the selected row of these tables alike.
using CsvTableKeyListener = ListTableReturnKey;
using VCardTableKeyListener = ListTableReturnKey;

/// A left-button press on a row of a list table runs `onLeftPress` (under
/// the listener base) once the press has selected that row, also when the
/// row was selected before; other buttons run nothing.
class ListTableLeftPress : public QObject {
public:
    ListTableLeftPress(QTableWidget* table, std::function<void()> onLeftPress);
    /// True while a left press is being handled: a selection change seen
    /// meanwhile comes from that press, which runs `onLeftPress` itself.
    bool isHandlingPress() const { return m_handlingPress; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onLeftPress;
    bool m_leftButton = false;
    bool m_handlingPress = false;
};

// A left press parses the row on every list table alike.
using KlickTelTableSelectionListener = ListTableLeftPress;
using CsvViewMouseListener = ListTableLeftPress;
using VCardTableClickListener = ListTableLeftPress;
