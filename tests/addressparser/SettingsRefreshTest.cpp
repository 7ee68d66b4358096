/*
 * Checks that an open main view takes over changed settings without a restart. Each test opens a
 * window on a fake plugin, writes to the plugin's store, calls a refresh on the view and looks at
 * what is shown: a counting panel for the user-defined fields, the combo boxes for salutations and
 * separators. Within a test the steps build on the state left by the step before, so their order
 * matters.
 */
#include "ShellTestSupport.h"
#include "TestSupport.h"

#include "addressparser/AddressParser.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/model/UserDefinedFieldList.h"
#include "addressparser/model/UserDefinedFieldRegistry.h"
#include "addressparser/model/UserDefinedFieldStore.h"
#include "addressparser/model/SalutationListStore.h"

#include "util/XmlListCodec.h"

#include <QComboBox>

#include <QApplication>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// Takes the place of the visible field panel and counts how often it is filled, which tells a
// skipped reload from one that delivers the same rows.
class CountingPanel : public UserDefinedFieldPanel {
public:
    // No value and an empty list both leave the panel without rows, and both count as a refresh.
    void setRows(const std::optional<QList<FieldEntry>>& newRows) override
    {
        ++refreshes;
        rows = newRows.value_or(QList<FieldEntry>());
    }
    QList<FieldEntry> getRows() const override { return rows; }
    void setPicklists(const QList<UserFieldPair>&) override {}
    // The panel presents itself as alive throughout the test.
    bool isDisposed() const override { return false; }
    QList<FieldEntry> rows;
    int refreshes = 0;
};

TEST(SettingsRefreshTest, UserFieldsAreReloadedOnlyWhenSwitchedOnAndChanged)
{
    testsupport::ScopedWorkDir dir;
    FakePlugin plugin;
    // The field list is cached beyond a single test, so entries from an earlier one could hide the
    // change this test makes.
    UserDefinedFieldList::clearCache();
    auto window = std::make_unique<MainWindow>(&plugin);
    window->putDefaults();
    window->show();
    AddressParser* view = window->getView();
    ASSERT_NE(view, nullptr);
    CountingPanel panel;
    // The registry keeps a plain pointer to the local panel, which is why it is cleared before the
    // test ends.
    UserDefinedFieldRegistry::setPanel(&panel, &plugin.store());
    UserDefinedFieldStore::save(plugin.store(), {UserDefinedField(QStringLiteral("Revenue"), true, false,
                                                                  QStringLiteral("Revenue:"), QStringLiteral("0"))});

    // The fields saved above differ from what the panel shows, so the switch alone is what holds
    // the reload back.
    plugin.store().setValue(QStringLiteral("userDefinedField_enabled"), false);
    view->refreshFromSettings(false);
    EXPECT_EQ(panel.refreshes, 0) << "switched off: the fields are left alone";

    plugin.store().setValue(QStringLiteral("userDefinedField_enabled"), true);
    view->refreshFromSettings(false);
    ASSERT_EQ(panel.refreshes, 1);
    ASSERT_EQ(panel.rows.size(), 1);
    EXPECT_EQ(panel.rows[0].getName(), QStringLiteral("Revenue"));
    // Same store, same fields: the count stays at 1.
    view->refreshFromSettings(false);
    EXPECT_EQ(panel.refreshes, 1) << "nothing changed: no second reload";

    // Removing the last field is a change as well, so the count goes from 1 to 2.
    UserDefinedFieldStore::save(plugin.store(), {});
    view->refreshFromSettings(false);
    EXPECT_EQ(panel.refreshes, 2);

    // Unregisters the panel before it goes out of scope, then the window goes while plugin and
    // store still exist.
    UserDefinedFieldRegistry::setPanel(nullptr, nullptr);
    window.reset();
    QCoreApplication::processEvents();
}

} // namespace

namespace {

TEST(SettingsRefreshTest, SalutationAndSeparatorCombosFollowTheStoredLists)
{
    testsupport::ScopedWorkDir dir;
    FakePlugin plugin;
    auto window = std::make_unique<MainWindow>(&plugin);
    window->putDefaults();
    window->show();
    AddressParser* view = window->getView();
    QComboBox* combo = view->salutationCombo();
    ASSERT_NE(combo, nullptr);
    // One stored salutation on top of the four built-in entries gives 5; after the empty list is
    // saved the combo falls back to 4.
    SalutationListStore::save({StringPair(QStringLiteral("Dr."), QStringLiteral(""))}, plugin.store());
    view->refreshSettings(QString());
    EXPECT_EQ(combo->count(), 5);
    SalutationListStore::save({}, plugin.store());
    view->refreshSettings(QString());
    EXPECT_EQ(combo->count(), 4) << "only the four built-in entries";

    // A separator stored without value is not offered (and not as "null").
    plugin.store().setValue(QStringLiteral("address_separators"),
                            XmlListCodec::toNameListXml({QStringLiteral(","), QString(), QStringLiteral(";")}));
    view->refreshSettings(QString());
    QStringList offered;
    // Reads the entries as displayed, since the point is that the null string between the two
    // separators appears neither as a blank entry nor as a word.
    for (int i = 0; i < view->separatorCombo()->count(); ++i)
        offered << view->separatorCombo()->itemText(i);
    EXPECT_TRUE(offered.contains(QStringLiteral(",")) && offered.contains(QStringLiteral(";")));
    EXPECT_FALSE(offered.contains(QStringLiteral("null")));
    EXPECT_FALSE(offered.contains(QStringLiteral("")));
    // The window is destroyed before the plugin it points to, and events still queued run while
    // both plugin and working directory exist.
    window.reset();
    QCoreApplication::processEvents();
}

} // namespace
