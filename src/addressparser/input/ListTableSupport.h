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

/// Events of a list table, each handed to its handler under the listener
/// base: the pointer entering takes the focus (so Ctrl+V reaches the table
/// without a click), Return and keypad Enter are consumed and run
/// `onReturn`, a left-button press on a row runs `onLeftPress`.
class ListTableEventFilter : public QObject {
public:
    ListTableEventFilter(QTableWidget* table, std::function<void()> onReturn, std::function<void()> onLeftPress);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* m_table;
    std::function<void()> m_onReturn;
    std::function<void()> m_onLeftPress;
    bool m_leftPress = false;
};
