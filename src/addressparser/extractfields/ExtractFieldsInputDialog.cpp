#include "ExtractFieldsInputDialog.h"

#include "AutoMapFieldsListener.h"
#include "ExtractFieldMappingListener.h"
#include "ExtractFieldsClearMappingListener.h"
#include "ExtractFieldsInputWizard.h"
#include "ExtractFieldsSelectionListener.h"
#include "ExtractFieldsTableListener.h"
#include "ExtractorField.h"
#include "ExtractorFieldsStore.h"
#include "TableHelper.h"
#include "util/Messages.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

ExtractFieldsInputDialog::ExtractFieldsInputDialog(ExtractFieldsInputWizard* wizard, QObject* parent)
    : QObject(parent), m_wizard(wizard), m_store(wizard ? wizard->getPreferenceStore() : nullptr)
{
    m_rows.reserve(10);
}

ExtractFieldsInputDialog::~ExtractFieldsInputDialog() = default;

QWidget* ExtractFieldsInputDialog::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* grid = new QGridLayout(composite);
    m_tableHelper = std::make_unique<TableHelper>(this);
    m_table = m_tableHelper->create(composite);
    grid->addWidget(m_table, 0, 0, 4, 1);
    auto* selection = new ExtractFieldsSelectionListener(this, m_table);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, selection,
            [selection] { selection->widgetSelected(SelectionEvent{}); });

    ExtractorFieldsStore& fields = ExtractorFieldsStore::instance();
    if (m_store)
        fields.readIdentifiers(*m_store);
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
    m_remove = button("TextRemovalPreferencePage_Remove", 1, false);
    m_autoMap = button("ExtractFieldsInputDialog_AutoMap_Fields", 2, false);
    m_clear = button("ExtractFieldsInputDialog_Clear_Mapping", 3, false);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    (new ExtractFieldMappingListener(this, m_new))->attach(m_new.data(), &QPushButton::clicked);
    (new ExtractFieldsTableListener(this, m_remove))->attach(m_remove.data(), &QPushButton::clicked);
    (new AutoMapFieldsListener(this, m_autoMap))->attach(m_autoMap.data(), &QPushButton::clicked);
    (new ExtractFieldsClearMappingListener(this, m_clear))->attach(m_clear.data(), &QPushButton::clicked);
    return composite;
}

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
    if (m_autoMap)
        m_autoMap->setEnabled(hasRows);
    if (m_clear)
        m_clear->setEnabled(hasRows);
    if (m_tableHelper)
        m_tableHelper->refresh();
}

bool ExtractFieldsInputDialog::hasMappedRow() const
{
    for (const TripleHolder& row : m_rows) {
        if (row.second.value<ExtractorField*>() != nullptr)
            return true;
    }
    return false;
}

void ExtractFieldsInputDialog::save()
{
    ExtractorFieldsStore& fields = ExtractorFieldsStore::instance();
    for (const TripleHolder& row : m_rows) {
        ExtractorField* field = row.second.value<ExtractorField*>();
        const QString name = row.first.toString();
        if (field && !name.isEmpty())
            fields.addIdentifier(name, field);
    }
    if (m_store)
        fields.writeIdentifiers(*m_store);
}
