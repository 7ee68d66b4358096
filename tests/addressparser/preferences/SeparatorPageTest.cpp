/*
 * Checks the separator page: its default choices, how blank values are kept, and the limit on
 * entries. A page from open() reads the fixture's store, changes stay in the page's list until
 * performOk(), and the tests then read the stored XML or open a second page on the same store.
 */
#include "TestSupport.h"

#include "addressparser/preferences/SeparatorPreferencePage.h"
#include "util/PreferenceStore.h"
#include "util/XmlMemento.h"

#include <QHeaderView>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class SeparatorPageTest : public ::testing::Test {
protected:
    // Each call replaces the page, which destroys the former one and makes references to it
    // invalid. The store stays, so a second call shows what was saved.
    SeparatorPreferencePage& open()
    {
        m_page = std::make_unique<SeparatorPreferencePage>();
        m_page->setPreferenceStore(&store);
        m_page->createControl(&m_parent);
        return *m_page;
    }
    QList<MementoPtr> storedParts()
    {
        return XmlMemento::createReadRoot(store.getString(QStringLiteral("address_separators")))
            ->getChildren(QStringLiteral("part"));
    }
    QVariant element(int row) { return m_page->getTablePart().getViewer()->model()->index(row, 0).data(Qt::UserRole); }

    PreferenceStore store;
    QWidget m_parent;
    std::unique_ptr<SeparatorPreferencePage> m_page;
};

TEST_F(SeparatorPageTest, DefaultsAreTheSevenChoicesStoredOnOk)
{
    SeparatorPreferencePage& page = open();
    EXPECT_TRUE(page.getList().isEmpty());
    EXPECT_TRUE(page.newButton()->isEnabled());
    EXPECT_FALSE(page.removeButton()->isEnabled());
    page.performDefaults();
    EXPECT_TRUE(store.getString(QStringLiteral("address_separators")).isEmpty()) << "only OK stores";
    ASSERT_TRUE(page.performOk());
    QStringList names;
    for (const MementoPtr& part : storedParts())
        names << part->getString(QStringLiteral("name"));
    // The order counts as well as the texts. The angle brackets belong to the stored values, so
    // they have to come back intact from the XML.
    EXPECT_EQ(names, (QStringList{"<OFF>", "<AUTO>", "<TAB>", ",", ";", "-", "|"}));
    EXPECT_EQ(page.helpPage(), QStringLiteral("pref_trenner.htm"));
}

TEST_F(SeparatorPageTest, BlankValueIsStoredWithoutNameAndReadBackAsNoValue)
{
    SeparatorPreferencePage& page = open();
    page.addEntry(QStringLiteral(""));
    page.addEntry(QStringLiteral(" ; "));
    page.addEntry(QStringLiteral("<&>"));
    EXPECT_EQ(page.getList()[1].getValue(), QStringLiteral(" ; ")) << "New keeps what was typed";
    // Trimming the three blanks leaves nothing, and the entry then holds a null value, unlike the
    // first entry, which was added as an empty text.
    page.getTablePart().modifier().modify(element(1), page.getTablePart().valueProperty(), QStringLiteral("   "));
    EXPECT_TRUE(page.getList()[1].getValue().isNull());
    EXPECT_EQ(page.getTablePart().modifier().getValue(element(1), QString()).toString(), QStringLiteral(""));
    page.performOk();
    const QList<MementoPtr> parts = storedParts();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0]->getString(QStringLiteral("name")), QStringLiteral(""));
    // The part itself is still written, without its name attribute. That keeps the count at three
    // and the third entry in its place when the list is read again.
    EXPECT_TRUE(parts[1]->getString(QStringLiteral("name")).isNull());

    SeparatorPreferencePage& again = open();
    ASSERT_EQ(again.getList().size(), 3);
    EXPECT_TRUE(again.getList()[1].getValue().isNull()) << "not the text \"null\"";
    EXPECT_EQ(again.getList()[2].getValue(), QStringLiteral("<&>"));
}

TEST_F(SeparatorPageTest, LimitAndRemoveOfTheShownRow)
{
    SeparatorPreferencePage& page = open();
    // Adds s00 to s48. With 49 entries New is still on; s49 makes 50 and switches it off.
    for (int i = 0; i < 49; ++i)
        page.addEntry(QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')));
    EXPECT_TRUE(page.newButton()->isEnabled());
    page.addEntry(QStringLiteral("s49"));
    EXPECT_FALSE(page.newButton()->isEnabled());
    QTableView* view = page.getTablePart().getViewer();
    // The first click sorts upwards, the second downwards, so s49 is in row 0 although it is last
    // in the list.
    view->horizontalHeader()->sectionClicked(0);
    view->horizontalHeader()->sectionClicked(0);
    view->selectRow(0);
    page.removeSelected();
    EXPECT_EQ(page.getList().size(), 49);
    // Taking row 0 as a list index would have removed s00 and left s49 at the end.
    EXPECT_EQ(page.getList().last().getValue(), QStringLiteral("s48")) << "the shown first row, s49, went";
    EXPECT_TRUE(page.newButton()->isEnabled());
}

} // namespace
