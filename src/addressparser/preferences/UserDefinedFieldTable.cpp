/*
 * Builds the sortable, editable table over the page's definition list and turns each definition
 * into cell text. createControl wires the model, viewer, cell editors and column sorters together
 * and loads the rows. After that, refresh hands the list to the model again, while refreshCells
 * only asks the viewer to redraw. The list belongs to the page and is passed by address, so the
 * page has to outlive the table.
 */
#include "UserDefinedFieldTable.h"

#include "FlagComparator.h"
#include "SettingsListTable.h"
#include "RowListModel.h"
#include "UserDefinedFieldCellModifier.h"
#include "UserDefinedFieldPreferencePage.h"
#include "util/Messages.h"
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
// Sort key of column 4. It is the stored default and not the displayed label, so a default that is
// absent from its pick list still sorts by its text although the cell is empty.
QString defaultValueOf(const UserDefinedField& field)
{
    return field.getDefaultValue();
}
} // namespace

// Columns 0 and 1 are the flag columns, and the lambda supplies their state. The modifier may take
// the address of m_editor because that member is declared, and therefore constructed, before it.
UserDefinedFieldTable::UserDefinedFieldTable(UserDefinedFieldPreferencePage* page)
    : m_page(page),
      m_properties({msg("TextRemovalPreferencePage_Active"), msg("TextRemovalPreferencePage_CaseSensitive"),
                    msg("UserDefinedFieldPreferencePage_Name"), msg("UserDefinedFieldPreferencePage_Value"),
                    msg("UserDefinedFieldPreferencePage_Default_Value")}),
      m_modifier(std::make_unique<UserDefinedFieldCellModifier>(&m_editor, this)),
      m_labels(&UserDefinedFieldTable::cellText, {0, 1},
               [](const UserDefinedField& field, int column) { return column == 0 ? field.isActive() : field.isCaseSensitive(); })
{
}

UserDefinedFieldTable::~UserDefinedFieldTable()
{
    // If the parent widget has already destroyed the view, the QPointer is null and nothing is
    // deleted twice. Otherwise the view goes here, while the editors, labels and modifier it was
    // given still exist as members.
    if (m_table)
        delete m_table.data();
}

QString UserDefinedFieldTable::defaultValueLabel(const UserDefinedField& field)
{
    const QString value = field.getDefaultValue();
    if (value.isNull())
        return QStringLiteral("");
    const auto& picklist = field.getPicklist();
    // Without a pick list the default counts as free text. For example, "B" is shown when there
    // are no entries, but gives an empty cell when the entries are "A" and "C".
    if (!picklist || picklist->isEmpty())
        return value;
    for (const FieldEntry& entry : *picklist) {
        if (entry.getValue() == value)
            return value;
    }
    return QStringLiteral("");
}

QString UserDefinedFieldTable::cellText(const UserDefinedField& field, int column)
{
    switch (column) {
    case 2:
        return field.getName().isNull() ? QStringLiteral("") : field.getName();
    case 3:
        return field.getValue().isNull() ? QStringLiteral("") : field.getValue();
    case 4:
        return defaultValueLabel(field);
    default:
        // The flag columns 0 and 1 end up here and have no text.
        return QString();
    }
}

QTableView* UserDefinedFieldTable::createControl(QWidget* parent)
{
    m_model = new RowListModel<UserDefinedField>(m_properties, m_properties, &cellText, parent);
    m_model->setHeaderImage(QStringLiteral("checked.gif"));
    m_viewer = SettingsListTable::createViewer(parent, m_model, {25, 50, 100, 100, 100}, m_properties, &m_labels,
                                              {&m_activeEditor, &m_caseEditor, &m_nameEditor, &m_patternEditor, &m_editor},
                                              m_modifier.get());
    m_table = m_viewer->getTable();
    SortingRowProxy* proxy = m_viewer->getSorting();
    m_table->setObjectName(QStringLiteral("userDefinedFieldTable"));
    // The model now lives exactly as long as the view, even when the destructor deletes the view
    // before the parent goes.
    m_model->setParent(m_table);

    new TableColumnSorter(1, m_table, proxy,
                          std::make_unique<FlagComparator<UserDefinedField, &UserDefinedField::isCaseSensitive>>());
    new TableColumnSorter(2, m_table, proxy, std::make_unique<NameValueColumnSorter<UserDefinedField>>());
    new TableColumnSorter(3, m_table, proxy, std::make_unique<CompareToColumnSorter<UserDefinedField>>());
    new TableColumnSorter(4, m_table, proxy,
                          std::make_unique<RowTextComparator<UserDefinedField, &defaultValueOf>>());
    // Column 0 gets no sorter because a click on its header toggles the flags instead.
    QObject::connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, m_table, [this](int section) {
        if (section == 0)
            ListenerBase::guard([this]() { m_page->toggleActive(); });
    });

    refresh();
    return m_table;
}

void UserDefinedFieldTable::refresh()
{
    // Does nothing before createControl or once the view and its model are gone.
    if (m_model)
        m_model->setInput(&m_page->getList());
}

void UserDefinedFieldTable::refreshCells()
{
    if (m_viewer)
        m_viewer->refresh();
}
