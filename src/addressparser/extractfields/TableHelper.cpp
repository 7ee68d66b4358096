/*
 * Sets up the mapping table and keeps it in step with the editor's rows. create() joins the view,
 * the model and the combo delegate, and refresh() later adjusts the widths and either resets the
 * model or only re-reads its cells. The cell modifier gets this object as its host, through which
 * it can ask for the column properties, a refresh or an update of the wizard's buttons.
 */
#include "TableHelper.h"

#include "ExtractFieldsInputDialog.h"
#include "ExtractFieldsInputWizard.h"
#include "ExtractFieldsLabelProvider.h"
#include "ExtractorField.h"
#include "ExtractorFieldsStore.h"
#include "FieldComboCellEditor.h"
#include "util/Messages.h"
#include "viewutils/RowElement.h"

#include <QHeaderView>
#include <QTableView>
#include <atomic>

namespace {
// One flag for the whole process, shared by all TableHelper objects. Being a local static, it is
// initialised on first use.
std::atomic<bool>& labelsRead()
{
    static std::atomic<bool> read{false};
    return read;
}

// The store's fields in store order, without the blank entry that comboItems() puts first: the
// field at position 0 here is combo item 1.
QVariantList fieldChoices()
{
    QVariantList choices;
    for (ExtractorField* field : ExtractorFieldsStore::instance().fields())
        choices.append(QVariant::fromValue(field));
    return choices;
}
} // namespace

// The choices are collected once, at construction, and handed to the modifier.
TableHelper::TableHelper(ExtractFieldsInputDialog* editor)
    : m_editor(editor), m_modifier(std::make_unique<TableHelperCellModifier>(fieldChoices(), this))
{
}

TableHelper::~TableHelper() = default;

// Looked up on the first call and kept for the program run. The same strings serve as column
// properties, so both uses stay equal.
const QStringList& TableHelper::columnTitles()
{
    static const QStringList titles{AddressParserMessages::getString(QStringLiteral("ExtractFieldsInputDialog_Field")),
                                    AddressParserMessages::getString(QStringLiteral("ExtractFieldsInputDialog_DatabaseField")),
                                    AddressParserMessages::getString(QStringLiteral("ExtractFieldsInputDialog_Example_Value"))};
    return titles;
}

void TableHelper::resetLoadedForTesting()
{
    labelsRead() = false;
}

QStringList TableHelper::comboItems() const
{
    QStringList items{QStringLiteral("")};
    for (ExtractorField* field : ExtractorFieldsStore::instance().fields())
        items.append(ExtractorFieldsStore::labelOf(field));
    return items;
}

QTableView* TableHelper::create(QWidget* parent)
{
    m_table = new QTableView(parent);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(true);
    m_table->horizontalHeader()->setVisible(true);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->verticalHeader()->setVisible(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    m_model = new ExtractFieldsLabelProvider(this, m_table);
    m_model->setInput(&m_editor->getRows());
    // Kept so that refresh() can tell whether the number of rows has changed.
    m_shownRows = m_model->rowCount();
    m_table->setModel(m_model);
    m_table->setItemDelegateForColumn(1, new FieldComboCellEditor(m_editor, comboItems(), m_table));
    // Widths can be set only now: before setModel the header has no columns to size.
    for (int column = 0; column < 3; ++column)
        m_table->setColumnWidth(column, 100);

    PreferenceStore* store = m_editor->getPreferenceStore();
    // exchange returns the old value, so only the first call with a store re-reads the labels.
    // Without a store the flag is not touched, and a later call can still do it.
    if (store && !labelsRead().exchange(true))
        ExtractorFieldsStore::instance().rereadIdentifiers(*store);
    return m_table;
}

void TableHelper::refresh()
{
    // The model is a child of the table and dies with it, so the QPointer to the table also guards
    // the raw model pointer.
    if (!m_table || !m_model)
        return;
    const QList<TripleHolder>& rows = m_editor->getRows();
    // The emptiness test has to come first, since first() needs at least one row.
    if (!rows.isEmpty() && !RowElement::isAbsent(rows.first().third)) {
        m_table->setColumnWidth(0, 100);
        m_table->setColumnWidth(1, 150);
        m_table->setColumnWidth(2, 150);
        m_model->setColumnTitle(2, columnTitles().at(2));
    } else {
        // Without an example value the third column loses its title and shrinks from 150 to 50,
        // while the other two widen to 200 each.
        m_model->setColumnTitle(2, QStringLiteral(""));
        m_table->setColumnWidth(2, 50);
        m_table->setColumnWidth(0, 200);
        m_table->setColumnWidth(1, 200);
    }
    // A reset while a cell editor commits would pull the editor away under
    // it, so rows that stay where they are only have their cells re-read.
    if (m_shownRows != int(rows.size())) {
        m_model->setInput(&m_editor->getRows());
        m_shownRows = int(rows.size());
    } else {
        m_model->refreshCells();
    }
}

// An editor without a wizard has no buttons to update.
void TableHelper::choiceChanged()
{
    if (m_editor && m_editor->getWizard())
        m_editor->getWizard()->updateButtons();
}
