/*
 * Drives the table of names and values directly, without the pages that host it. Entries go in
 * through the table, while edits go through a cell modifier that shares the table's value editor.
 * That editor is a combo box for a field with a pick list and free text for any other, so the same
 * value is read as an index in one case and as text in the other.
 */
#include "TestSupport.h"

#include "viewutils/NameValueCellModifier.h"
#include "viewutils/ComboBoxCellEditor.h"
#include "addressparser/preferences/NameValueTable.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"

#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The modifier is told the column by its title, so the title is looked up in the messages and not
// written out here.
QString valueColumn()
{
    return AddressParserMessages::getString(QStringLiteral("NameValueTable_Value"));
}

TEST(NameValueTableTest, EntriesShowOrHideTheParent)
{
    PreferenceStore store;
    NameValueTable table(&store);
    EXPECT_TRUE(table.isDisposed()) << "no control before it is built";
    QWidget parent;
    new QVBoxLayout(&parent);
    table.createControl(&parent);
    // The parent has to be shown first: isVisible is false for a widget that was not shown,
    // whatever the table does.
    parent.show();
    EXPECT_FALSE(table.isDisposed());
    EXPECT_EQ(table.getViewer()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));

    // No list at all hides the whole parent, not just the table, and setting a list shows it
    // again.
    table.setEntries(std::nullopt);
    EXPECT_FALSE(parent.isVisible());
    table.setEntries(QList<FieldEntry>{FieldEntry(QStringLiteral("Revenue"), QStringLiteral("5"))});
    EXPECT_TRUE(parent.isVisible());
    EXPECT_EQ(table.getViewer()->model()->rowCount(), 1);
    EXPECT_EQ(table.getViewer()->model()->index(0, 1).data().toString(), QStringLiteral("5"));

    // As the registry's panel: no rows also switch the table off.
    table.setRows(std::nullopt);
    EXPECT_FALSE(table.getViewer()->isEnabled());
    // An empty list differs from no list: it has no rows either, yet the table becomes usable
    // again.
    table.setRows(QList<FieldEntry>{});
    EXPECT_TRUE(table.getViewer()->isEnabled());
}

TEST(NameValueTableTest, PickListGivesAnEmptyChoiceAndItsValues)
{
    PreferenceStore store;
    NameValueTable table(&store);
    QWidget parent;
    new QVBoxLayout(&parent);
    table.createControl(&parent);
    // The pick list is tied to the entry by name: Size has one, Notes has none.
    table.setPickLists({UserFieldPair(QStringLiteral("Size"), {FieldEntry(QStringLiteral("S"), QStringLiteral("small")),
                                                               FieldEntry(QStringLiteral("L"), QStringLiteral("large"))})});
    table.setEntries(QList<FieldEntry>{FieldEntry(QStringLiteral("Size"), QStringLiteral("large")),
                                       FieldEntry(QStringLiteral("Notes"), QString())});
    NameValueCellModifier<FieldEntry> modifier(&table, &table.valueEditor());
    const QModelIndex sizeRow = table.getViewer()->model()->index(0, 0);
    const QVariant size = sizeRow.data(Qt::UserRole);
    // The value is given as an index into the choices. These are the empty one at 0, small at 1
    // and large at 2, so the stored large reads as 2.
    EXPECT_EQ(modifier.getValue(size, valueColumn()).toInt(), 2);
    EXPECT_FALSE(table.valueEditor().isTextMode());
    EXPECT_EQ(table.valueEditor().comboPart()->getItems(),
              (QStringList{QStringLiteral(""), QStringLiteral("small"), QStringLiteral("large")}));
    modifier.modify(size, valueColumn(), 1);
    EXPECT_EQ(table.getEntries()[0].getValue(), QStringLiteral("small"));
    // Index 0 is turned into a null string, not an empty one, so the entry counts as having no
    // value.
    modifier.modify(size, valueColumn(), 0);
    EXPECT_TRUE(table.getEntries()[0].getValue().isNull()) << "the empty choice is no value";

    const QVariant notes = table.getViewer()->model()->index(1, 0).data(Qt::UserRole);
    // The null value of Notes is handed to the editor as empty text, and the same editor object is
    // now in text mode.
    EXPECT_EQ(modifier.getValue(notes, valueColumn()).toString(), QStringLiteral(""));
    EXPECT_TRUE(table.valueEditor().isTextMode()) << "a field without pick list is free text";
    // Typed text is stored as it is, with the blanks at both ends kept.
    modifier.modify(notes, valueColumn(), QStringLiteral(" typed "));
    EXPECT_EQ(table.getEntries()[1].getValue(), QStringLiteral(" typed "));
}

} // namespace
