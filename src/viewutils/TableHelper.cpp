#include "viewutils/TableHelper.h"

#include "viewutils/RowElement.h"

#include <QHeaderView>

QTableView* TableHelper::createTable(QWidget* parent)
{
    auto* table = new QTableView(parent);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(true);
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setVisible(false);
    m_table = table;
    m_viewer = new TableViewer(table);
    m_viewer->setContentProvider(m_dialog->contentProvider());
    const QStringList titles = m_dialog->columnTitles();
    m_viewer->setColumnProperties(titles);
    m_viewer->setLabelProvider(m_dialog->labelProvider());
    for (int column = 0; column < titles.size(); ++column) {
        table->setColumnWidth(column, 100);
        m_viewer->setColumnTitle(column, titles[column], titles[column]);
    }
    m_textEditor = std::make_unique<TextCellEditor>();
    CellEditor* combo = m_dialog->comboEditor(QStringList{QStringLiteral("")} + m_dialog->fieldNames());
    m_viewer->setCellEditors({m_textEditor.get(), combo, nullptr});
    m_modifier = std::make_unique<TableHelperCellModifier>(m_dialog->fields(), this);
    m_viewer->setCellModifier(m_modifier.get());
    m_dialog->resetProviderInput();
    return table;
}

void TableHelper::updateColumns()
{
    if (!m_table)
        return;
    const QList<TripleHolder>& rows = m_dialog->mappingList();
    const bool examples = !rows.isEmpty() && !RowElement::isAbsent(rows.first().third);
    const QStringList titles = m_dialog->columnTitles();
    m_viewer->setColumnTitle(2, examples && titles.size() > 2 ? titles[2] : QStringLiteral(""));
    m_table->setColumnWidth(0, examples ? 100 : 200);
    m_table->setColumnWidth(1, examples ? 150 : 200);
    m_table->setColumnWidth(2, examples ? 150 : 50);
    m_dialog->resetProviderInput();
}

QStringList TableHelper::columnProperties() const
{
    return m_viewer ? m_viewer->getColumnProperties() : QStringList();
}

void TableHelper::refresh()
{
    if (m_viewer)
        m_viewer->refresh();
}
