/*
 * Checks the salutation list from typing to storage: the input dialog, the page with its table,
 * and the XML kept under one preference key. The fixture opens a page on a store that outlives it;
 * entries come in through addEntry(), cell edits through the table's modifier, and performOk()
 * writes the list out. The tests then compare three views of the data: the page's list, the
 * table's model and the stored parts.
 */
#include "TestSupport.h"

#include "addressparser/model/SalutationListStore.h"
#include "addressparser/preferences/SalutationPreferencePage.h"
#include "addressparser/preferences/SalutationTitleInputDialog.h"
#include "util/PreferenceStore.h"
#include "util/XmlMemento.h"

#include <QHeaderView>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class SalutationPageTest : public ::testing::Test {
protected:
    SalutationPreferencePage& open()
    {
        m_page = std::make_unique<SalutationPreferencePage>();
        m_page->setPreferenceStore(&store);
        m_page->createControl(&m_parent);
        return *m_page;
    }
    // The entry behind a row is fetched from the model under Qt::UserRole; the row counts in the
    // order the view's model has at that moment.
    QVariant element(int row) { return m_page->getTablePart().getViewer()->model()->index(row, 0).data(Qt::UserRole); }
    // Calls the modifier directly with the column's property name, so no cell editor has to be
    // opened.
    void edit(int row, int column, const QString& text)
    {
        SalutationTableViewer& table = m_page->getTablePart();
        table.modifier().modify(element(row), table.columnProperties()[column], text);
    }
    MementoPtr storedParts() { return XmlMemento::createReadRoot(store.getString(QStringLiteral("address_salutations"))); }

    // Members are destroyed in reverse order, so the page goes before the parent widget and the
    // store it was given. Keep m_page last.
    PreferenceStore store;
    QWidget m_parent;
    std::unique_ptr<SalutationPreferencePage> m_page;
};

TEST_F(SalutationPageTest, InputDialogNeedsOneNonBlankText)
{
    SalutationTitleInputDialog dialog(nullptr);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.salutationField()->setText(QStringLiteral("   "));
    dialog.titleField()->setText(QStringLiteral(" "));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    // One field with a visible character is enough; the salutation still holds three blanks.
    dialog.titleField()->setText(QStringLiteral(" x"));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.getSalutation().isNull()) << "nothing kept before OK";
    dialog.okButton()->click();
    EXPECT_EQ(dialog.getSalutation(), QStringLiteral("   "));
    EXPECT_EQ(dialog.getTitle(), QStringLiteral(" x"));
}

TEST_F(SalutationPageTest, NewEntriesKeepTheirBlanksAndCellEditsTrim)
{
    SalutationPreferencePage& page = open();
    EXPECT_TRUE(page.getList().isEmpty());
    EXPECT_TRUE(page.newButton()->isEnabled());
    page.addEntry(QStringLiteral("Dr."), QStringLiteral(""));
    // The markup characters in the title must survive the trip through XML; the load at the end of
    // this test compares them.
    page.addEntry(QStringLiteral("  Mr."), QStringLiteral("Prof. <&\">"));
    ASSERT_EQ(page.getList().size(), 2);
    EXPECT_EQ(page.getList()[1].getFirst(), QStringLiteral("  Mr."));
    edit(1, 0, QStringLiteral("  Mr.  "));
    EXPECT_EQ(page.getList()[1].getFirst(), QStringLiteral("Mr."));
    page.addEntry(QStringLiteral("Mrs."), QStringLiteral("Dr."));
    // A cell edit trims, and when nothing remains the entry holds a null text, which the table
    // shows as empty.
    edit(2, 1, QStringLiteral("   "));
    EXPECT_TRUE(page.getList()[2].getSecond().isNull());
    EXPECT_EQ(page.getTablePart().getViewer()->model()->index(2, 1).data().toString(), QStringLiteral(""));

    ASSERT_TRUE(page.performOk());
    const QList<MementoPtr> parts = storedParts()->getChildren(QStringLiteral("part"));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0]->getString(QStringLiteral("salutation")), QStringLiteral("Dr."));
    EXPECT_EQ(parts[0]->getString(QStringLiteral("title")), QStringLiteral("")) << "an empty title is kept";
    EXPECT_TRUE(parts[2]->getString(QStringLiteral("title")).isNull()) << "an absent title is left out";
    EXPECT_EQ(SalutationListStore::load(store).at(1).getSecond(), QStringLiteral("Prof. <&\">"));
}

TEST_F(SalutationPageTest, LimitSortedRemoveAndDefaults)
{
    QList<StringPair> pairs;
    // Padding to three digits (7 gives T007) makes text order equal number order, which the
    // sorting below relies on. The 499 entries are one short of the limit: the 500th switches New
    // off.
    for (int i = 0; i < 499; ++i)
        pairs.append(StringPair(QStringLiteral("S"), QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'))));
    SalutationListStore::save(pairs, store);
    SalutationPreferencePage& page = open();
    EXPECT_TRUE(page.newButton()->isEnabled());
    page.addEntry(QStringLiteral("A"), QString());
    EXPECT_FALSE(page.newButton()->isEnabled());

    QTableView* view = page.getTablePart().getViewer();
    // Emitting the header's signal stands in for a mouse click; the first sorts upwards, the
    // second reverses it.
    view->horizontalHeader()->sectionClicked(1);
    view->horizontalHeader()->sectionClicked(1); // titles descending: T498 first
    view->selectRow(0);
    EXPECT_TRUE(page.removeButton()->isEnabled());
    page.removeSelected();
    ASSERT_EQ(page.getList().size(), 499);
    // Sorting changes the view, not the list. T498 was removed from index 498, so T497 is still at
    // 497 and the entry "A" has moved up behind it.
    EXPECT_EQ(page.getList()[497].getSecond(), QStringLiteral("T497"));
    EXPECT_TRUE(page.newButton()->isEnabled());

    page.performHelp(); // does nothing
    page.performDefaults();
    EXPECT_TRUE(page.getList().isEmpty());
    EXPECT_EQ(SalutationListStore::load(store).size(), 499) << "only OK stores";
    page.performOk();
    EXPECT_TRUE(storedParts()->getChildren(QStringLiteral("part")).isEmpty());
}

} // namespace
