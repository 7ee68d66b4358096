/*
 * Builds and serves the list tables: a read-only grid whose rows come from a cell callback, and
 * whose selected row is handed as text to an InputPageOwner for parsing. Filling and preselecting
 * are done with signals blocked, so listeners hear neither. The three event filter classes hang on
 * the table as child objects and die with it. They give it focus on hover, run a callback on
 * Return and run one on a left press. createTable comes first, because fill takes its column count
 * from the table and addMenuItem relies on its context menu policy.
 */
#include "ListTableSupport.h"

#include "InputPageOwner.h"
#include "lists/ListTableText.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/FileDialogHelper.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMessageBox>
#include <QTableWidget>

QTableWidget* ListTableSupport::createTable(QWidget* parent, const QStringList& headers, const QList<int>& widths)
{
    auto* table = new QTableWidget(parent);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFrameShape(QFrame::StyledPanel);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setShowGrid(true);
    table->horizontalHeader()->setVisible(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->verticalHeader()->setVisible(false);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The column count must stand before the labels and widths are set, since both apply to
    // existing columns.
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    // Stops at the shorter list: with 3 headers and 2 widths the third column keeps Qt's default
    // width, and with 5 widths the last two are ignored.
    for (int i = 0; i < widths.size() && i < headers.size(); ++i)
        table->setColumnWidth(i, widths.at(i));
    // With this policy Qt builds the pop-up menu from the table's own actions, which addMenuItem
    // adds.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Makes Qt send hover events to the table, one of the two event types ListTableHoverFocus
    // reacts to.
    table->setAttribute(Qt::WA_Hover, true);
    return table;
}

void ListTableSupport::fill(QTableWidget* table, int rowCount, const std::function<QString(int, int)>& cellText)
{
    if (!table)
        return;
    const QSignalBlocker blocker(table); // refilling is no choice of the user
    // The selection model is an object of its own with its own signals, so blocking the table
    // alone would still let selection changes through.
    const QSignalBlocker selectionBlocker(table->selectionModel());
    table->clearSelection();
    table->clearContents();
    table->setRowCount(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        // Each cell gets an item, even for an empty text, because selectedRow finds the row
        // through selected items. The table owns the items, and the next clearContents deletes
        // them.
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cellText(row, column)));
    }
}

void ListTableSupport::selectFirstRow(QTableWidget* table)
{
    // An empty table has no cell to select, so the selection stays as it is.
    if (!table || table->rowCount() == 0)
        return;
    const QSignalBlocker blocker(table);
    const QSignalBlocker selectionBlocker(table->selectionModel());
    table->setCurrentCell(0, 0);
    table->selectRow(0);
}

void ListTableSupport::readLines(QWidget* dialogParent, const QString& text, int limit,
                                 const std::function<void(const QString&)>& take)
{
    bool cut = false;
    const QStringList lines = ListTableText::lines(text, limit, &cut);
    // The notice comes before the first line is handed over, so no row has been taken yet when it
    // is shown.
    if (cut)
        showCutDialog(dialogParent, limit);
    for (const QString& line : lines)
        take(line);
}

void ListTableSupport::showCutDialog(QWidget* parent, int limit)
{
    const QString title = AddressParserMessages::getString(QStringLiteral("KlickTelTable_DataSize_exceeds"));
    const QString text = MessageFormat::format(
        AddressParserMessages::getString(QStringLiteral("KlickTelTable_Addresslines_are_cutted_to_n_lines")),
        {QString::number(limit)});
    // Parented to the top-level window rather than to the table, so the box belongs to the whole
    // dialog or main window.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent ? parent->window() : nullptr);
    DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("information"), title, text, QString()});
}

int ListTableSupport::selectedRow(const QTableWidget* table)
{
    if (!table || table->selectedItems().isEmpty())
        return -1;
    // Selection covers one whole row at most, so the first selected item's row stands for all of
    // them.
    return table->selectedItems().first()->row();
}

void ListTableSupport::parseSelectedRow(const QTableWidget* table, int rowCount,
                                        const std::function<QString(int)>& textOf, InputPageOwner* owner)
{
    const int index = selectedRow(table);
    // The table and the list behind textOf are separate, so the index is checked against the
    // list's size: with rowCount 3, rows 0 to 2 pass and row 3 does nothing.
    if (index < 0 || index >= rowCount || !owner)
        return;
    // The text has to be in place before parseInput, which is given no text of its own.
    owner->setInputText(textOf(index), false);
    owner->parseInput(true);
}

void ListTableSupport::placeInGrid(QWidget* table, int columnSpan)
{
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = table->parentWidget() ? qobject_cast<QGridLayout*>(table->parentWidget()->layout()) : nullptr;
    // Appends below what the grid already holds: with a rowCount of 3 the table takes rows 3 and
    // 4, from column 0. Without a parent or a grid layout only the size policy is set.
    if (grid)
        grid->addWidget(table, grid->rowCount(), 0, 2, columnSpan);
}

QAction* ListTableSupport::addMenuItem(QTableWidget* table, const QString& text, const QString& image,
                                       const QString& name, std::shared_ptr<ListenerBase> listener)
{
    auto* item = new QAction(QIcon(UiHelper::getImage(image)), text, table);
    item->setObjectName(name);
    // The lambda's shared pointer keeps the listener alive as long as the connection. The action
    // is the connection's context object too, so the raw item pointer cannot outlast it.
    QObject::connect(item, &QAction::triggered, item, [listener, item]() { listener->widgetSelected(SelectionEvent{item}); });
    table->addAction(item);
    return item;
}

ListTableHoverFocus::ListTableHoverFocus(QTableWidget* table) : QObject(table), m_table(table)
{
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
}

bool ListTableHoverFocus::eventFilter(QObject*, QEvent* event)
{
    // Look at the event first: others arrive while the table is being destroyed.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter) && !m_table->hasFocus())
        m_table->setFocus();
    // The event is only watched, so the table still does its own hover handling.
    return false;
}

ListTableReturnKey::ListTableReturnKey(QTableWidget* table, std::function<void()> onReturn)
    : QObject(table), m_onReturn(std::move(onReturn))
{
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
}

bool ListTableReturnKey::isReturnPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only after the type check above. Modifiers are not looked at, so
    // Shift+Return counts as well.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool ListTableReturnKey::eventFilter(QObject*, QEvent* event)
{
    // Without a callback the key press goes on to the table as usual.
    if (!isReturnPress(event) || !m_onReturn)
        return false;
    ListenerBase::guard(m_onReturn);
    return true;
}

ListTableLeftPress::ListTableLeftPress(QTableWidget* table, std::function<void()> onLeftPress)
    : QObject(table), m_onLeftPress(std::move(onLeftPress))
{
    // Mouse presses in the rows go to the viewport. The filter sees them before the view does, so
    // both flags are set by the time the selection changes.
    table->viewport()->installEventFilter(this);
    // Qt's pressed signal comes after the press has selected the row under
    // the pointer, so the hand-off sees that row.
    connect(table, &QAbstractItemView::pressed, this, [this](const QModelIndex&) {
        // Cleared before the callback runs, so that a selection change made by the callback is not
        // taken for part of the press.
        m_handlingPress = false;
        if (m_leftButton && m_onLeftPress)
            ListenerBase::guard(m_onLeftPress);
    });
}

bool ListTableLeftPress::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as this type instead of a plain press, so both
    // must update the button.
    case QEvent::MouseButtonDblClick:
        // Kept for the pressed signal, which passes an index but no button.
        m_leftButton = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        m_handlingPress = m_leftButton;
        return false;
    case QEvent::MouseButtonRelease:
        // A press beside the rows sends no pressed signal.
        m_handlingPress = false;
        return false;
    default:
        return false;
    }
}

QString ListTableSupport::readChosenFile(QWidget* parent)
{
    return FileDialogHelper::readFileContent(parent);
}
