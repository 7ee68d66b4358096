/*
 * Checks the text removal page, whose entries are a text with an active flag and a case flag. In
 * the store these are separate name lists under their own keys, matched by position, so the tests
 * look at what happens when a list is short or a text is blank. The fixture fills the store,
 * open() builds a page from it, and changes return to the store through performOk(). The table is
 * driven through header signals, row selection, its viewer and its modifier.
 */
#include "TestSupport.h"

#include "addressparser/preferences/TextRemovalPreferencePage.h"
#include "util/PreferenceStore.h"
#include "util/XmlListCodec.h"
#include "viewutils/TableViewer.h"

#include <QHeaderView>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class TextRemovalPageTest : public ::testing::Test {
protected:
    TextRemovalPreferencePage& open()
    {
        m_page = std::make_unique<TextRemovalPreferencePage>();
        m_page->setPreferenceStore(&store);
        m_page->createControl(&m_parent);
        return *m_page;
    }
    // Writes one of the parallel lists by itself, which lets a test store fewer flags than texts.
    void storeList(const char* key, const QStringList& values)
    {
        store.setValue(QString::fromLatin1(key), XmlListCodec::toNameListXml(values));
    }
    QVariant element(int row) { return m_page->getTable()->model()->index(row, 0).data(Qt::UserRole); }

    PreferenceStore store;
    QWidget m_parent;
    std::unique_ptr<TextRemovalPreferencePage> m_page;
};

TEST_F(TextRemovalPageTest, StoredFlagsAreReadEntryByEntry)
{
    storeList("address_text_removal_values", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // Three flags for four texts: "d" has none. The case list is not stored at all, and there a
    // missing flag reads as off, while a missing active flag reads as on.
    storeList("address_text_removal_active", {QStringLiteral("false"), QStringLiteral("TRUE"), QStringLiteral("yes")});
    TextRemovalPreferencePage& page = open();
    ASSERT_EQ(page.getList().size(), 4);
    EXPECT_FALSE(page.getList()[0].isActive());
    EXPECT_TRUE(page.getList()[1].isActive()) << "TRUE reads as on";
    EXPECT_FALSE(page.getList()[2].isActive()) << "yes reads as off";
    EXPECT_TRUE(page.getList()[3].isActive()) << "a missing flag is on";
    for (const TextRemovalSettings& entry : page.getList())
        EXPECT_FALSE(entry.isCaseSensitive());
    EXPECT_TRUE(page.newButton()->isEnabled());
    EXPECT_FALSE(page.removeButton()->isEnabled());
    EXPECT_EQ(page.helpPage(), QStringLiteral("pref_stoptext.htm"));
}

TEST_F(TextRemovalPageTest, ActiveHeaderSetsAllToTheInverseOfTheFirst)
{
    TextRemovalPreferencePage& page = open();
    // Column 0 holds the active flags, and its header sets them instead of sorting. With no
    // entries there is no first flag to invert, so the click must leave the list alone.
    page.getTable()->horizontalHeader()->sectionClicked(0);
    EXPECT_TRUE(page.getList().isEmpty()) << "an empty list stays empty";
    // getList() gives access to the page's own list, so assigning to it bypasses the table;
    // refresh() is needed to bring the rows into line.
    page.getList() = {TextRemovalSettings(QStringLiteral("a"), false), TextRemovalSettings(QStringLiteral("b"), true)};
    page.refresh();
    // The first flag is off, so both become on; on the next click the first is on, so both become
    // off. The second entry's own flag plays no part.
    page.getTable()->horizontalHeader()->sectionClicked(0);
    EXPECT_TRUE(page.getList()[0].isActive() && page.getList()[1].isActive());
    page.getTable()->horizontalHeader()->sectionClicked(0);
    EXPECT_FALSE(page.getList()[0].isActive() || page.getList()[1].isActive());

    // One click on a check cell flips that flag alone; the cell shows its picture.
    TableViewer* viewer = page.getTableViewer();
    // Column 1 is the case flag. editElement() reports success although no editor stays open,
    // because the edit is just the flip.
    ASSERT_TRUE(viewer->editElement(viewer->elementAt(1), 1));
    EXPECT_TRUE(page.getList()[1].isCaseSensitive());
    EXPECT_FALSE(page.getList()[0].isCaseSensitive());
    EXPECT_FALSE(viewer->isCellEditorActive());
    EXPECT_FALSE(page.getTable()->model()->index(1, 1).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(page.getTable()->model()->index(1, 1).data().toString().isEmpty());
}

TEST_F(TextRemovalPageTest, LimitAndLongStoredLists)
{
    QStringList texts;
    for (int i = 0; i < 499; ++i)
        texts << QStringLiteral("t%1").arg(i);
    storeList("address_text_removal_values", texts);
    TextRemovalPreferencePage& page = open();
    EXPECT_TRUE(page.newButton()->isEnabled());
    // The 500th entry reaches the limit; removing one brings the list back to 499 and New on
    // again.
    page.addEntry(QStringLiteral("x"));
    EXPECT_FALSE(page.newButton()->isEnabled());
    page.getTable()->selectRow(0);
    page.removeSelected();
    EXPECT_TRUE(page.newButton()->isEnabled());

    texts << QStringLiteral("u1") << QStringLiteral("u2");
    // Storing 501 texts directly bypasses the New button. The page must neither cut the list nor
    // offer New, so the button has to be off above the limit too, not just at exactly 500.
    storeList("address_text_removal_values", texts);
    TextRemovalPreferencePage& longer = open();
    EXPECT_EQ(longer.getList().size(), 501) << "shown whole";
    EXPECT_FALSE(longer.newButton()->isEnabled());
}

TEST_F(TextRemovalPageTest, NewKeepsBlanksUntilSavedAndEditsTrim)
{
    TextRemovalPreferencePage& page = open();
    page.addEntry(QStringLiteral(""));
    page.addEntry(QStringLiteral("  Tel.  "));
    page.addEntry(QStringLiteral("b"));
    ASSERT_EQ(page.getList().size(), 3);
    EXPECT_EQ(page.getList()[0].getText(), QStringLiteral(""));
    EXPECT_EQ(page.getList()[1].getText(), QStringLiteral("  Tel.  "));
    // Column 2 is the text. Blanks trimmed to nothing become a null text, which the table shows as
    // an empty cell.
    page.modifier().modify(element(2), page.columnProperties()[2], QStringLiteral("   "));
    EXPECT_TRUE(page.getList()[2].getText().isNull()) << "blanks leave no text";
    EXPECT_EQ(page.getTable()->model()->index(2, 2).data().toString(), QStringLiteral(""));
    page.modifier().modify(element(1), page.columnProperties()[1], true);
    EXPECT_TRUE(page.getList()[1].isCaseSensitive());

    page.performDefaults();
    EXPECT_EQ(page.getList().size(), 3) << "Restore Defaults leaves the list";
    ASSERT_TRUE(page.performOk());
    // Saving trims "  Tel.  " and writes the null text as an empty one. No entry may be dropped
    // here, or the flags in the other lists would shift to the wrong texts.
    EXPECT_EQ(XmlListCodec::parseNameList(store.getString(QStringLiteral("address_text_removal_values"))),
              (QStringList{QStringLiteral(""), QStringLiteral("Tel."), QStringLiteral("")}));
    EXPECT_EQ(XmlListCodec::parseNameList(store.getString(QStringLiteral("address_text_removal_casesensitive"))),
              (QStringList{QStringLiteral("false"), QStringLiteral("true"), QStringLiteral("false")}));
}

TEST_F(TextRemovalPageTest, RemoveTakesTheRowShownAfterSorting)
{
    storeList("address_text_removal_values", {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")});
    TextRemovalPreferencePage& page = open();
    QHeaderView* header = page.getTable()->horizontalHeader();
    // The text column is the one sorted, since a click on header 0 would change the active flags.
    header->sectionClicked(2);
    header->sectionClicked(2); // descending: c, b, a
    page.getTable()->selectRow(1);
    EXPECT_TRUE(page.removeButton()->isEnabled());
    // Row 1 shows "b", which is index 2 in the list. Using the row as a list index would have
    // removed "c"; the entries left keep their stored order, a then c.
    page.removeSelected();
    ASSERT_EQ(page.getList().size(), 2);
    EXPECT_EQ(page.getList()[0].getText(), QStringLiteral("a"));
    EXPECT_EQ(page.getList()[1].getText(), QStringLiteral("c"));
    EXPECT_FALSE(page.removeButton()->isEnabled());
}

} // namespace
