#include "ListTableSupport.h"

#include <QHeaderView>

QTableView* ListTableSupport::createTable(QWidget* parent, QAbstractItemModel* model, const QList<int>& widths)
{
    auto* table = new QTableView(parent);
    configure(table, model, widths);
    table->horizontalHeader()->setSectionsMovable(true);
    return table;
}

void ListTableSupport::configure(QTableView* table, QAbstractItemModel* model, const QList<int>& widths)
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
    table->setModel(model);
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths.at(column));
}

bool ListTableSupport::hasSelection(const QTableView* table)
{
    return table && table->selectionModel() && table->selectionModel()->hasSelection();
}
