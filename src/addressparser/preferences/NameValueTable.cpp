#include "NameValueTable.h"

#include "SettingsListTable.h"
#include "util/Messages.h"
#include "viewutils/ItemViewRowViewer.h"
#include "viewutils/NameValueCellModifier.h"
#include "viewutils/NameValueLabelProvider.h"
#include "viewutils/TableViewer.h"
#include "viewutils/NameValueComparator1.h"
#include "viewutils/NameValueComparator2.h"
#include "viewutils/NameValueRowAccessor.h"
#include "viewutils/NameValueTableContentProvider.h"
#include "viewutils/TableColumnSorter.h"
#include "viewutils/TableRowDragSourceListener.h"
#include "viewutils/TableRowDropAdapter.h"

#include <QHeaderView>
#include <QLayout>
#include <QVBoxLayout>

namespace {
// A table view whose drags carry the selected row's value as text.
class DraggingTableView : public QTableView {
public:
    explicit DraggingTableView(QWidget* parent) : QTableView(parent) {}
    void setDrag(TableRowDragSourceListener* drag) { m_drag = drag; }

protected:
    void startDrag(Qt::DropActions supported) override
    {
        if (m_drag)
            m_drag->startDrag(this, supported);
    }

private:
    TableRowDragSourceListener* m_drag = nullptr;
};

// The rows with their translated column headers.
class NameValueRows : public NameValueTableContentProvider<FieldEntry> {
public:
    NameValueRows(QObject* parent, QStringList headers)
        : NameValueTableContentProvider<FieldEntry>(parent), m_headers(std::move(headers))
    {
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
            return m_headers.at(section);
        return NameValueTableContentProvider<FieldEntry>::headerData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return NameValueTableContentProvider<FieldEntry>::flags(index) | Qt::ItemIsDragEnabled;
    }

private:
    QStringList m_headers;
};
} // namespace

NameValueTable::NameValueTable(PreferenceStore* store) : m_store(store) {}

NameValueTable::~NameValueTable()
{
    if (UserDefinedFieldRegistry::getPanel() == this)
        UserDefinedFieldRegistry::setPanel(nullptr, nullptr);
    // The control may outlive this object inside its parent; take it down
    // with the helpers it points at.
    if (m_table)
        delete m_table.data();
}

QTableView* NameValueTable::createControl(QWidget* parent)
{
    m_parent = parent;
    m_accessor = std::make_unique<NameValueRowAccessor<FieldEntry>>();
    auto* table = new DraggingTableView(parent);
    m_table = table;
    table->setObjectName(QStringLiteral("nameValueTable"));
    if (parent->layout())
        parent->layout()->addWidget(table);

    const QString name = AddressParserMessages::getString(QStringLiteral("NameValueTable_Name"));
    const QString value = AddressParserMessages::getString(QStringLiteral("NameValueTable_Value"));
    m_properties = {name, value};
    m_modifier = std::make_unique<NameValueCellModifier<FieldEntry>>(this, &m_editor);
    m_provider = new NameValueRows(table, m_properties);
    m_viewer = new TableViewer(table);
    SettingsListTable::configure(table, nullptr, {});
    m_viewer->setContentProvider(m_provider);
    m_labels = std::make_unique<NameValueLabelProvider<FieldEntry>>(this);
    m_viewer->setLabelProvider(m_labels.get());
    m_viewer->setColumnProperties(m_properties);
    m_viewer->setCellEditors({nullptr, &m_editor});
    m_viewer->setCellModifier(m_modifier.get());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnWidth(0, 100);
    table->setColumnWidth(1, 200);
    new TableColumnSorter(0, table, m_viewer->getSorting(), std::make_unique<NameValueComparator1<FieldEntry>>());
    new TableColumnSorter(1, table, m_viewer->getSorting(), std::make_unique<NameValueComparator2<FieldEntry>>());

    m_rowViewer = std::make_unique<ItemViewRowViewer>(table, Qt::UserRole, [this]() { refresh(); });
    m_drag = std::make_unique<TableRowDragSourceListener>(m_rowViewer.get(), m_accessor.get());
    table->setDrag(m_drag.get());
    table->setDragEnabled(true);
    table->setAcceptDrops(true);
    table->viewport()->setAcceptDrops(true);
    new TableRowDropAdapter(m_rowViewer.get(), m_accessor.get(), table);
    refresh();
    return table;
}

void NameValueTable::setEntries(const std::optional<QList<FieldEntry>>& rows)
{
    m_rows.clear();
    if (rows) {
        m_rows.append(*rows);
        if (m_parent)
            m_parent->setVisible(true);
    } else if (m_parent) {
        m_parent->setVisible(false);
    }
    refresh();
}

void NameValueTable::setRows(const std::optional<QList<FieldEntry>>& rows)
{
    setEntries(rows);
    if (m_table)
        m_table->setEnabled(rows.has_value());
}

void NameValueTable::setPickLists(const QList<UserFieldPair>& pairs)
{
    m_map.clear();
    for (const UserFieldPair& pair : pairs)
        m_map.insert(pair.name, pair.picklist);
}

void NameValueTable::refresh()
{
    if (!m_provider)
        return;
    if (m_provider->getInput() == &m_rows && m_shownRows == m_rows.size()) {
        refreshCells();
        return;
    }
    m_provider->setInput(&m_rows);
    m_shownRows = m_rows.size();
}

QStringList NameValueTable::getAllowedValues(const QString& name) const
{
    QStringList values;
    for (const FieldEntry& entry : m_map.value(name))
        values.append(entry.getValue().isNull() ? QStringLiteral("") : entry.getValue());
    return values;
}

void NameValueTable::refreshCells()
{
    if (m_viewer)
        m_viewer->refresh();
}
