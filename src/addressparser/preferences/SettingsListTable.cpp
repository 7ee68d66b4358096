/*
 * Shared construction of the settings pages' list tables. createViewer makes a table with its
 * viewer and cell editing; createListPage lets the caller make the table, sets it beside New and
 * Remove through placeTableAndButtons and reports selection changes. A table handed to
 * createListPage must already have its model, because the selection model it connects to exists
 * only from then on.
 */
#include "SettingsListTable.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/TableViewer.h"

#include <QHeaderView>
#include <QItemSelectionModel>

TableViewer* SettingsListTable::createViewer(QWidget* parent, QAbstractItemModel* model, const QList<int>& widths,
                                           const QStringList& properties, const TableLabelProvider* labels,
                                           const QList<CellEditor*>& editors, CellModifier* modifier)
{
    auto* table = new QTableView(parent);
    auto* viewer = new TableViewer(table);
    // Neither model nor widths are passed yet: the viewer brings the model below, and the widths
    // wait until the titles can be measured. This call must precede setEditTriggers, as it sets
    // triggers of its own that would otherwise win.
    configure(table, nullptr, {});
    table->horizontalHeader()->setSectionsMovable(true);
    // The viewer opens the editors itself, on a click.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewer->setContentProvider(model);
    viewer->setLabelProvider(labels);
    viewer->setColumnProperties(properties);
    viewer->setCellEditors(editors);
    viewer->setCellModifier(modifier);
    applyWidths(table, widths);
    return viewer;
}

void SettingsListTable::configure(QTableView* table, QAbstractItemModel* model, const QList<int>& widths)
{
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setShowGrid(true);
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked
                           | QAbstractItemView::EditKeyPressed);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // With a null model the table keeps the one it has, if there is one.
    if (model)
        table->setModel(model);
    applyWidths(table, widths);
}

void SettingsListTable::applyWidths(QTableView* table, const QList<int>& widths)
{
    // A column is never narrower than its title: a cut title ("Case Sensit")
    // cannot be read, whatever width the column was given.
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < widths.size(); ++column) {
        // A width of 150 with a title needing 180 gives 180, with one needing 90 it stays 150.
        // Without a model, or past the header's last column, the title counts as 0 and the given
        // width stands.
        const int title = table->model() && column < header->count() ? header->sectionSizeHint(column) : 0;
        table->setColumnWidth(column, qMax(widths.at(column), title));
    }
}

// A null table, or one without a selection model, counts as having no selection.
bool SettingsListTable::hasSelection(const QTableView* table)
{
    return table && table->selectionModel() && table->selectionModel()->hasSelection();
}

SettingsListTable::ListButtons SettingsListTable::placeTableAndButtons(QGridLayout* layout, QTableView* table, int firstRow,
                                                                     const QString& newText, const QString& removeText,
                                                                     std::function<void()> onNew,
                                                                     std::function<void()> onRemove,
                                                                     bool removeFollowsSelection)
{
    // The layout must already be set on a widget, which becomes the parent of both buttons.
    QWidget* composite = layout->parentWidget();
    // The table spans two rows so that each button gets a row beside it: with firstRow 0, New is
    // in row 0 and Remove in row 1.
    layout->addWidget(table, firstRow, 0, 2, 1);
    ListButtons buttons;
    buttons.newButton = new QPushButton(newText, composite);
    buttons.newButton->setObjectName(QStringLiteral("newButton"));
    layout->addWidget(buttons.newButton, firstRow, 1, Qt::AlignTop);
    buttons.removeButton = new QPushButton(removeText, composite);
    buttons.removeButton->setObjectName(QStringLiteral("removeButton"));
    buttons.removeButton->setEnabled(false);
    layout->addWidget(buttons.removeButton, firstRow + 1, 1, Qt::AlignTop);
    // The lower row takes the spare height, which keeps New and Remove together at the top.
    layout->setRowStretch(firstRow + 1, 1);
    // The button is also the context object, so the connection ends with it.
    QObject::connect(buttons.newButton, &QPushButton::clicked, buttons.newButton,
                     [onNew]() { ListenerBase::guard(onNew); });
    QObject::connect(buttons.removeButton, &QPushButton::clicked, buttons.removeButton,
                     [onRemove]() { ListenerBase::guard(onRemove); });
    if (removeFollowsSelection) {
        // A copy of the pointer for the lambda, since buttons is a local that is gone when the
        // selection changes.
        QPushButton* remove = buttons.removeButton;
        QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, remove,
                         [remove, table]() { remove->setEnabled(hasSelection(table)); });
    }
    return buttons;
}

SettingsListTable::ListPage SettingsListTable::createListPage(QWidget* parent,
                                                              const std::function<QTableView*(QWidget*)>& makeTable,
                                                              const QString& newText, const QString& removeText,
                                                              std::function<void()> onNew,
                                                              std::function<void()> onRemove,
                                                              std::function<void(QTableView*)> onSelection)
{
    ListPage page;
    page.composite = new QWidget(parent);
    auto* layout = new QGridLayout(page.composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    page.table = makeTable(page.composite);
    // The false leaves Remove to the caller, who switches it from onSelection; with true it would
    // be switched here as well.
    page.buttons = placeTableAndButtons(layout, page.table, 0, newText, removeText, std::move(onNew),
                                        std::move(onRemove), false);
    // Captured by value in place of page, which does not outlive this call.
    QTableView* table = page.table;
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, table,
                     [onSelection, table]() { onSelection(table); });
    return page;
}
