/*
 * Holds the mapping rows and builds the table, its four buttons and their listeners around them.
 * After a change to m_rows, refresh() has to show it and the wizard's updateButtons() has to run,
 * since Finish depends on hasMappedRow(); the Remove listener follows this order. save() is where
 * this class passes the mapped names to the shared ExtractorFieldsStore.
 */
#include "ExtractFieldsInputDialog.h"

#include "AutoMapFieldsListener.h"
#include "ExtractFieldMappingListener.h"
#include "ExtractFieldsClearMappingListener.h"
#include "ExtractFieldsInputWizard.h"
#include "ExtractFieldsSelectionListener.h"
#include "ExtractFieldsTableListener.h"
#include "ExtractorField.h"
#include "ExtractorFieldsStore.h"
#include "FieldComboCellEditor.h"
#include "util/Messages.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <atomic>

namespace {
/// The table reads the labels from the store once per program run.
std::atomic<bool>& labelsRead()
{
    // A function-local static, so all dialogs of the process share one flag.
    static std::atomic<bool> read{false};
    return read;
}
} // namespace

// The wizard may be null. The store is then null too, and createContents(), choiceChanged() and
// save() skip the steps that need either of them.
ExtractFieldsInputDialog::ExtractFieldsInputDialog(ExtractFieldsInputWizard* wizard, QObject* parent)
    : QObject(parent), m_wizard(wizard), m_store(wizard ? wizard->getPreferenceStore() : nullptr),
      m_content(new TableHelperContentProvider(this))
{
    m_rows.reserve(10);
}

void ExtractFieldsInputDialog::resetLabelsReadForTesting()
{
    labelsRead() = false;
}

QStringList ExtractFieldsInputDialog::columnTitles() const
{
    // The titles are looked up at the first call and kept for the rest of the run.
    static const QStringList titles{AddressParserMessages::getString(QStringLiteral("ExtractFieldsInputDialog_Field")),
                                    AddressParserMessages::getString(QStringLiteral("ExtractFieldsInputDialog_DatabaseField")),
                                    AddressParserMessages::getString(QStringLiteral("ExtractFieldsInputDialog_Example_Value"))};
    return titles;
}

void ExtractFieldsInputDialog::resetProviderInput()
{
    // Hands over the address of the member list; setRows() changes that list in place, so the
    // address stays the same for the life of the dialog.
    m_content->setInput(&m_rows);
}

// Walks the store in the same order as fieldNames(), so index i means the same field in both
// lists. A filter or a new order in one loop needs the same change in the other.
QVariantList ExtractFieldsInputDialog::fields() const
{
    QVariantList choices;
    for (ExtractorField* field : ExtractorFieldsStore::instance().fields())
        choices.append(QVariant::fromValue(field));
    return choices;
}

QStringList ExtractFieldsInputDialog::fieldNames() const
{
    QStringList names;
    for (ExtractorField* field : ExtractorFieldsStore::instance().fields())
        names.append(ExtractorFieldsStore::labelOf(field));
    return names;
}

CellEditor* ExtractFieldsInputDialog::comboEditor(const QStringList& items)
{
    // The new editor replaces and destroys the one from the call before, so callers must not keep
    // an older pointer.
    m_combo = std::make_unique<FieldComboCellEditor>(this, items);
    return m_combo.get();
}

void ExtractFieldsInputDialog::choiceChanged()
{
    // Choosing or dropping a field can change the result of hasMappedRow(), and with it whether
    // Finish is enabled.
    if (m_wizard)
        m_wizard->updateButtons();
}

// FieldComboCellEditor is complete here but only forward-declared in the header, so the destructor
// that deletes it through m_combo belongs in this file.
ExtractFieldsInputDialog::~ExtractFieldsInputDialog() = default;

QWidget* ExtractFieldsInputDialog::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* grid = new QGridLayout(composite);
    m_tableHelper = std::make_unique<TableHelper>(this);
    m_labels.setTableHelper(m_tableHelper.get());
    m_table = m_tableHelper->createTable(composite);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Spans rows 0 to 3, beside the four buttons in column 1.
    grid->addWidget(m_table, 0, 0, 4, 1);
    // exchange(true) returns the old value, so only the first caller gets false and rereads.
    // m_store is tested first, so a dialog without a store does not use up the one reread.
    if (m_store && !labelsRead().exchange(true))
        ExtractorFieldsStore::instance().rereadIdentifiers(*m_store);
    auto* selection = new ExtractFieldsSelectionListener(this, m_table);
    // The table must have its model by now, because a view without one has no selection model.
    // Setting another model later would give the view a new selection model that lacks this
    // connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, selection,
            [selection] { selection->widgetSelected(SelectionEvent{}); });

    ExtractorFieldsStore& fields = ExtractorFieldsStore::instance();
    if (m_store)
        fields.readIdentifiers(*m_store);
    // Cleared first, so that a second call does not list the labels twice.
    m_fieldLabels.clear();
    for (ExtractorField* field : fields.fields())
        m_fieldLabels.append(ExtractorFieldsStore::labelOf(field));

    const auto button = [&](const char* key, int row, bool enabled) {
        auto* b = new QPushButton(AddressParserMessages::getString(QLatin1String(key)), composite);
        b->setFixedWidth(100);
        b->setEnabled(enabled);
        grid->addWidget(b, row, 1, Qt::AlignTop);
        return b;
    };
    m_new = button("TextRemovalPreferencePage_New", 0, true);
    // Remove waits for a selection, the next two buttons for refresh() to find rows.
    m_remove = button("TextRemovalPreferencePage_Remove", 1, false);
    m_autoMap = button("ExtractFieldsInputDialog_AutoMap_Fields", 2, false);
    m_clear = button("ExtractFieldsInputDialog_Clear_Mapping", 3, false);
    // The last button row takes the spare height; with the top alignment above, the buttons stay
    // close together when the window grows.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    (new ExtractFieldMappingListener(this, m_new))->attach(m_new.data(), &QPushButton::clicked);
    (new ExtractFieldsTableListener(this, m_remove))->attach(m_remove.data(), &QPushButton::clicked);
    (new AutoMapFieldsListener(this, m_autoMap))->attach(m_autoMap.data(), &QPushButton::clicked);
    (new ExtractFieldsClearMappingListener(this, m_clear))->attach(m_clear.data(), &QPushButton::clicked);
    return composite;
}

// The list passed in must not be m_rows itself, which is emptied before the copy.
void ExtractFieldsInputDialog::setRows(const QList<TripleHolder>* rows)
{
    m_rows.clear();
    if (rows)
        m_rows.append(*rows);
    refresh();
}

void ExtractFieldsInputDialog::refresh()
{
    const bool hasRows = !m_rows.isEmpty();
    // The QPointers are null before createContents() and again once Qt has deleted the buttons, so
    // refresh() can run at either time.
    if (m_autoMap)
        m_autoMap->setEnabled(hasRows);
    if (m_clear)
        m_clear->setEnabled(hasRows);
    if (m_tableHelper)
        m_tableHelper->updateColumns();
}

bool ExtractFieldsInputDialog::hasMappedRow() const
{
    for (const TripleHolder& row : m_rows) {
        // An empty QVariant yields nullptr here, so a row without a field does not count.
        if (row.second.value<ExtractorField*>() != nullptr)
            return true;
    }
    return false;
}

void ExtractFieldsInputDialog::save()
{
    ExtractorFieldsStore& fields = ExtractorFieldsStore::instance();
    // Rows are taken from top to bottom, so the first one wins a name used twice: with Town mapped
    // to field A and below it Town mapped to field B, A gets the label and the second row adds
    // nothing, as A already holds it.
    for (const TripleHolder& row : m_rows) {
        ExtractorField* field = row.second.value<ExtractorField*>();
        const QString name = row.first.toString();
        if (field && !name.isEmpty())
            fields.addIdentifier(name, field);
    }
    // Without a store the names are still added, but only to the shared fields in memory.
    if (m_store)
        fields.writeIdentifiers(*m_store);
}
