/*
 * Drives the page for user defined fields without a dialog around it, checking its buttons,
 * validation, table edits and storage. Most tests fill a private preference store, open the page
 * on it, edit cells through the table's modifier and then read the page's list or the store. The
 * page works on its own list, and the store changes only with performOk(). The store therefore has
 * to be filled before open(), and an unsaved change is visible in getList() but not in
 * UserDefinedFieldStore::load().
 */
#include "TestSupport.h"

#include "addressparser/model/UserDefinedFieldList.h"
#include "addressparser/model/UserDefinedFieldStore.h"
#include "addressparser/preferences/EntryInputDialog.h"
#include "addressparser/preferences/UserDefinedFieldCellModifier.h"
#include "addressparser/preferences/UserDefinedFieldPreferencePage.h"
#include "util/Messages.h"
#include "viewutils/ComboBoxCellEditor.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QHeaderView>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Looks the text up by its key, so a comparison with it holds whatever the wording is. Other tests
// here compare the literal text and do depend on it.
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

// Builds a definition with an empty default value and no pick list; the name and pattern are read
// as Latin-1.
UserDefinedField field(const char* name, const char* pattern, bool active = true)
{
    return UserDefinedField(QString::fromLatin1(name), active, false, QString::fromLatin1(pattern), QStringLiteral(""));
}

// Gives each test its own store and page. The store is also installed as the one
// PreferenceStoreFile hands out, for code that does not get it from the page.
class UserDefinedFieldPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
        // The list cache outlives a single test, so it is cleared to keep definitions of an
        // earlier test out of this one.
        UserDefinedFieldList::clearCache();
    }
    void TearDown() override
    {
        // The page holds a raw pointer to the store and has its controls under m_parent, so it
        // goes first, before the store is uninstalled.
        m_page.reset();
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
    }
    // The store is set before createControl(), so the controls are built from its values. Whatever
    // a test wants loaded must be stored before this call.
    UserDefinedFieldPreferencePage& open()
    {
        m_page = std::make_unique<UserDefinedFieldPreferencePage>();
        m_page->setPreferenceStore(m_store.get());
        m_page->createControl(&m_parent);
        return *m_page;
    }
    // Fetches the row's element from the viewer's model, so the row counts in the order of the
    // view, which sorting can make differ from the order of the list.
    QVariant element(int row) { return m_page->getTablePart().getViewer()->model()->index(row, 0).data(Qt::UserRole); }
    QString property(int column) { return m_page->getTablePart().columnProperties().at(column); }
    // Applies a value as a finished cell edit would, without opening an editor. The columns used
    // here are 0 for active, 2 for the name, 3 for the pattern and 4 for the default value.
    void edit(int row, int column, const QVariant& value)
    {
        m_page->getTablePart().modifier()->modify(element(row), property(column), value);
    }

    std::shared_ptr<PreferenceStore> m_store = std::make_shared<PreferenceStore>();
    // Bound to the object behind m_store, so it must stay declared after it: members are
    // initialised in declaration order.
    PreferenceStore& store = *m_store;
    QWidget m_parent;
    std::unique_ptr<UserDefinedFieldPreferencePage> m_page;
};

TEST_F(UserDefinedFieldPageTest, NothingStoredLeavesEverythingOffUntilTheBoxIsTicked)
{
    UserDefinedFieldPreferencePage& page = open();
    EXPECT_FALSE(page.enabledBox()->isChecked());
    EXPECT_FALSE(page.getTablePart().getViewer()->isEnabled());
    EXPECT_FALSE(page.newButton()->isEnabled());
    EXPECT_FALSE(page.removeButton()->isEnabled());
    EXPECT_TRUE(page.isValid());
    page.enabledBox()->setChecked(true);
    EXPECT_TRUE(page.getTablePart().getViewer()->isEnabled());
    EXPECT_TRUE(page.newButton()->isEnabled());
    // Ticking the box does not enable Remove, as that also needs a selected row.
    EXPECT_FALSE(page.removeButton()->isEnabled());
    EXPECT_EQ(page.helpPage(), QStringLiteral("pref_userDefiniedFields.htm"));
}

TEST_F(UserDefinedFieldPageTest, NewNamesAreNumberedAndMadeUnique)
{
    store.setValue(QStringLiteral("userDefinedField_enabled"), true);
    UserDefinedFieldStore::save(store, {field("A", "a:"), field("B", "b:")});
    UserDefinedFieldPreferencePage& page = open();
    page.addDefinition(QStringLiteral(" Revenue: "));
    ASSERT_EQ(page.getList().size(), 3);
    const UserDefinedField& added = page.getList().last();
    // The number is the list size plus one: two definitions are stored, so the new one gets 3.
    EXPECT_EQ(added.getName(), QStringLiteral("User Definied 3"));
    EXPECT_EQ(added.getValue(), QStringLiteral(" Revenue: ")) << "the pattern as typed";
    EXPECT_TRUE(added.isActive());
    EXPECT_FALSE(added.isCaseSensitive());

    // A taken name gets a "1" appended until it is free: "User Definied 3" is taken, "User
    // Definied 31" too, so "User Definied 311" is the result.
    const QList<UserDefinedField> taken = {field("User Definied 3", "x"), field("User Definied 31", "y")};
    EXPECT_EQ(UserDefinedFieldPreferencePage::uniqueName(taken, QStringLiteral("User Definied 3")),
              QStringLiteral("User Definied 311"));
    // Appending stops after three tries: N, N1, N11 and N111 are all taken, so a longer suffix
    // follows N111. It varies, so only the start and a length of at least 11 are checked.
    const QList<UserDefinedField> deep = {field("N", "x"), field("N1", "x"), field("N11", "x"), field("N111", "x")};
    const QString timed = UserDefinedFieldPreferencePage::uniqueName(deep, QStringLiteral("N"));
    EXPECT_TRUE(timed.startsWith(QStringLiteral("N111")) && timed.size() > 10) << timed.toStdString();

    // The input dialog refuses a blank pattern.
    EntryInputDialog dialog(nullptr, QStringLiteral("t"), QStringLiteral("m"), QStringLiteral(""),
                            &UserDefinedFieldPreferencePage::patternError);
    // The check already runs on the initial text, so OK is off before anything is typed. Blanks
    // alone count as empty too.
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.errorLine()->text(), QStringLiteral("Pattern should not be empty."));
    dialog.input()->setText(QStringLiteral("   "));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.input()->setText(QStringLiteral("Revenue:"));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.errorLine()->text().isEmpty());
}

TEST_F(UserDefinedFieldPageTest, BlankActivePatternMakesThePageInvalidUntilInactive)
{
    store.setValue(QStringLiteral("userDefinedField_enabled"), true);
    UserDefinedFieldStore::save(store, {field("Revenue", "Revenue:"), field("Source", "Src:")});
    UserDefinedFieldPreferencePage& page = open();
    edit(0, 3, QStringLiteral("  "));
    EXPECT_EQ(page.getErrorMessage(), msg("UserDefinedFieldPreferencePage_Value_should_not_be_empty"));
    EXPECT_EQ(page.getList()[0].getValue(), QStringLiteral("Revenue:")) << "a blank pattern is refused";

    // A definition that comes without a pattern makes the page invalid.
    page.getList()[0].setValue(QString());
    // Writing to the list directly bypasses the cell modifier, so the page has to be told to
    // validate again.
    page.validate();
    EXPECT_FALSE(page.isValid());
    // Only active definitions need a pattern, so switching this one off makes the page valid
    // although its pattern is still null.
    edit(0, 0, false);
    EXPECT_TRUE(page.isValid());
    EXPECT_TRUE(page.getErrorMessage().isEmpty());
    page.toggleActive(); // first is inactive: all become active
    EXPECT_FALSE(page.isValid());
    // The first definition sets the direction for all. It was inactive, so the first toggle
    // switched both on and its missing pattern counted again; now it is active, so both go off,
    // including the second.
    page.toggleActive();
    EXPECT_TRUE(page.isValid());
    EXPECT_FALSE(page.getList()[1].isActive());
}

TEST_F(UserDefinedFieldPageTest, NamesStayUniqueIgnoringCase)
{
    store.setValue(QStringLiteral("userDefinedField_enabled"), true);
    UserDefinedFieldStore::save(store, {field("Revenue", "Revenue:"), field("Source", "Src:")});
    UserDefinedFieldPreferencePage& page = open();
    // Differs from "Revenue" in row 0 only by case, which counts as a duplicate. The refused edit
    // leaves the old name in place.
    edit(1, 2, QStringLiteral("REVENUE"));
    EXPECT_EQ(page.getErrorMessage(), QStringLiteral("Please enter a uniq name."));
    EXPECT_EQ(page.getList()[1].getName(), QStringLiteral("Source"));
    edit(1, 2, QStringLiteral("   "));
    EXPECT_EQ(page.getErrorMessage(), QStringLiteral("Name should not be empty!"));
    // The name is trimmed and not compared with its own row, so changing just the case is allowed.
    // A successful edit also clears the earlier error.
    edit(1, 2, QStringLiteral(" SOURCE "));
    EXPECT_TRUE(page.getErrorMessage().isEmpty());
    EXPECT_EQ(page.getList()[1].getName(), QStringLiteral("SOURCE"));
}

TEST_F(UserDefinedFieldPageTest, DefaultValueWithAPickList)
{
    const QList<FieldEntry> picks = {FieldEntry(QStringLiteral("A"), QStringLiteral("Alpha")),
                                     FieldEntry(QStringLiteral("B"), QStringLiteral("Beta"))};
    UserDefinedFieldStore::save(store, {UserDefinedField(QStringLiteral("Size"), true, false, QStringLiteral("S:"),
                                                         QStringLiteral("Beta"), picks),
                                        UserDefinedField(QStringLiteral("Kind"), true, false, QStringLiteral("K:"),
                                                         QStringLiteral("C"), picks)});
    UserDefinedFieldPreferencePage& page = open();
    UserDefinedFieldTable& table = page.getTablePart();
    // The value of a pick list cell is an index into the combo items, where a blank entry comes
    // first: "" is 0, "Alpha" 1 and "Beta" 2.
    EXPECT_EQ(table.modifier()->getValue(element(0), property(4)).toInt(), 2);
    EXPECT_EQ(table.defaultValueEditor().comboPart()->getItems(),
              (QStringList{QStringLiteral(""), QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(table.getViewer()->model()->index(0, 4).data().toString(), QStringLiteral("Beta"));
    EXPECT_EQ(table.getViewer()->model()->index(1, 4).data().toString(), QStringLiteral(""))
        << "a default outside the pick list shows empty";
    edit(0, 4, 1);
    EXPECT_EQ(page.getList()[0].getDefaultValue(), QStringLiteral("Alpha"));
    edit(0, 4, 0);
    EXPECT_EQ(page.getList()[0].getDefaultValue(), QStringLiteral(""));

    // A null default selects nothing and gives -1, not index 0 of the blank entry.
    page.getList()[0].setDefaultValue(QString());
    EXPECT_EQ(table.modifier()->getValue(element(0), property(4)).toInt(), -1) << "nothing selected";
    // Without a pick list the cell's value is the text itself instead of an index, and the editor
    // switches to its text mode.
    page.getList()[0].setPicklist(std::nullopt);
    EXPECT_EQ(table.modifier()->getValue(element(0), property(4)).toString(), QStringLiteral(""));
    EXPECT_TRUE(table.defaultValueEditor().isTextMode());
}

TEST_F(UserDefinedFieldPageTest, LimitSortedRemoveDefaultsAndOk)
{
    store.setValue(QStringLiteral("userDefinedField_enabled"), true);
    QList<UserDefinedField> many;
    // The number is padded to three digits, F000 to F499, so sorting by text matches the order of
    // creation. Without padding F99 would sort above F499.
    for (int i = 0; i < 500; ++i)
        many.append(UserDefinedField(QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0')), true, false,
                                     QStringLiteral("p"), QString()));
    UserDefinedFieldStore::save(store, many);
    UserDefinedFieldPreferencePage& page = open();
    // At 500 definitions no more can be added; the removal below brings the count to 499 and
    // enables the button again.
    EXPECT_FALSE(page.newButton()->isEnabled());

    // Sorted by name descending, the top row is the last definition.
    QTableView* view = page.getTablePart().getViewer();
    view->horizontalHeader()->sectionClicked(2);
    // The first click on the header sorts ascending, the second descending.
    view->horizontalHeader()->sectionClicked(2);
    view->selectRow(0);
    EXPECT_TRUE(page.removeButton()->isEnabled());
    page.removeSelected();
    ASSERT_EQ(page.getList().size(), 499);
    // View row 0 has to be mapped back to the last list entry. Using it directly as a list index
    // would remove F000 and leave F499 at the end.
    EXPECT_EQ(page.getList().last().getName(), QStringLiteral("F498"));
    EXPECT_TRUE(page.newButton()->isEnabled());
    EXPECT_FALSE(page.removeButton()->isEnabled());

    page.enabledBox()->setChecked(false);
    page.performDefaults();
    EXPECT_TRUE(page.getList().isEmpty());
    EXPECT_FALSE(page.enabledBox()->isChecked()) << "the box keeps its state";
    EXPECT_EQ(UserDefinedFieldStore::load(store).size(), 500) << "nothing stored before OK";
    EXPECT_TRUE(page.performOk());
    EXPECT_TRUE(UserDefinedFieldStore::load(store).isEmpty());
    EXPECT_FALSE(store.getBoolean(QStringLiteral("userDefinedField_enabled")));
}

} // namespace
