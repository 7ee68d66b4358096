#include "UserDefinedFieldTable.h"

#include "FlagComparator.h"
#include "ListTableSupport.h"
#include "RowListModel.h"
#include "UserDefinedFieldCellModifier.h"
#include "UserDefinedFieldPreferencePage.h"
#include "util/Messages.h"
#include "viewutils/CellEditorDelegate.h"
#include "viewutils/CompareToColumnSorter.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/NameValueColumnSorter.h"
#include "viewutils/SortingRowProxy.h"
#include "viewutils/TableColumnSorter.h"

#include <QHeaderView>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
QString defaultValueOf(const UserDefinedField& field)
{
    return field.getDefaultValue();
}
} // namespace

UserDefinedFieldTable::UserDefinedFieldTable(UserDefinedFieldPreferencePage* page)
    : m_page(page),
      m_properties({msg("TextRemovalPreferencePage_Active"), msg("TextRemovalPreferencePage_CaseSensitive"),
                    msg("UserDefinedFieldPreferencePage_Name"), msg("UserDefinedFieldPreferencePage_Value"),
                    msg("UserDefinedFieldPreferencePage_Default_Value")}),
      m_modifier(std::make_unique<UserDefinedFieldCellModifier>(&m_editor, this))
{
}

UserDefinedFieldTable::~UserDefinedFieldTable()
{
    if (m_table)
        delete m_table.data();
}

QString UserDefinedFieldTable::defaultValueLabel(const UserDefinedField& field)
{
    const QString value = field.getDefaultValue();
    if (value.isNull())
        return QStringLiteral("");
    const auto& picklist = field.getPicklist();
    if (!picklist || picklist->isEmpty())
        return value;
    for (const FieldEntry& entry : *picklist) {
        if (entry.getValue() == value)
            return value;
    }
    return QStringLiteral("");
}

QTableView* UserDefinedFieldTable::createControl(QWidget* parent)
{
    auto text = [](const UserDefinedField& field, int column) -> QString {
        switch (column) {
        case 2:
            return field.getName().isNull() ? QStringLiteral("") : field.getName();
        case 3:
            return field.getValue().isNull() ? QStringLiteral("") : field.getValue();
        case 4:
            return defaultValueLabel(field);
        default:
            return QString();
        }
    };
    m_model = new RowListModel<UserDefinedField>(m_properties, m_properties, text, parent);
    m_model->setHeaderImage(QStringLiteral("checked.gif"));
    m_proxy = new SortingRowProxy(Qt::UserRole, m_model);
    m_proxy->setSourceModel(m_model);
    m_table = ListTableSupport::createTable(parent, m_proxy, {25, 50, 100, 100, 100});
    m_table->setObjectName(QStringLiteral("userDefinedFieldTable"));
    m_model->setParent(m_table);

    new TableColumnSorter(1, m_table, m_proxy,
                          std::make_unique<FlagComparator<UserDefinedField, &UserDefinedField::isCaseSensitive>>());
    new TableColumnSorter(2, m_table, m_proxy, std::make_unique<NameValueColumnSorter<UserDefinedField>>());
    new TableColumnSorter(3, m_table, m_proxy, std::make_unique<CompareToColumnSorter<UserDefinedField>>());
    new TableColumnSorter(4, m_table, m_proxy,
                          std::make_unique<RowTextComparator<UserDefinedField, &defaultValueOf>>());
    QObject::connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, m_table, [this](int section) {
        if (section == 0)
            ListenerBase::guard([this]() { m_page->toggleActive(); });
    });

    auto* delegate = new CellEditorDelegate(m_table, m_properties, m_modifier.get());
    delegate->setCheckColumn(0);
    delegate->setCheckColumn(1);
    delegate->setTextColumn(2);
    delegate->setTextColumn(3);
    delegate->setSwitchableColumn(4, &m_editor);
    refresh();
    return m_table;
}

void UserDefinedFieldTable::refresh()
{
    if (m_model)
        m_model->setInput(&m_page->getList());
}

void UserDefinedFieldTable::refreshCells()
{
    if (!m_model || m_model->rowCount() == 0)
        return;
    emit m_model->dataChanged(m_model->index(0, 0), m_model->index(m_model->rowCount() - 1, m_model->columnCount() - 1));
}
