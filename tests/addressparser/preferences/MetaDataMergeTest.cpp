/*
 * Merges incoming field definitions into the stored ones and checks both the stored result and the
 * notice shown to the user. The merge returns the new and the updated names as text, and that text
 * is what the notice is built from. Activating the link in the notice makes the dialog rebuild its
 * definitions page and switch to it. Most steps run against a counting fake, while the last test
 * uses the real dialog. The fixture installs its store as the process-wide one and removes it
 * after each test.
 */
#include "TestSupport.h"

#include "addressparser/model/UserDefinedFieldStore.h"
#include "addressparser/preferences/MetaDataPreferenceDialog.h"
#include "addressparser/preferences/PreferenceDialogBase.h"
#include "addressparser/preferences/PreferenceDialogMetaData.h"
#include "addressparser/preferences/PreferencePages.h"
#include "addressparser/preferences/UserDefinedFieldPreferencePage.h"
#include "addressparser/preferences/ReadMetaDataDialog.h"
#include "addressparser/preferences/UserDefinedFieldValues.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Stands in for the settings dialog and counts the calls the notice makes. It has no window, so
// the notice gets null when it asks for one.
class FakeDialog : public MetaDataPreferenceDialog {
public:
    QWidget* window() const override { return nullptr; }
    void resetDefinitionsPage() override { ++resets; }
    void showDefinitionsPage() override { ++shown; }
    int resets = 0;
    int shown = 0;
};

// Puts a fresh store in the process-wide slot for each test, so that code fetching the store
// itself and code given it as an argument work on the same object.
class MetaDataMergeTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStoreFile::setPreferenceStoreForTesting(m_store); }
    void TearDown() override { PreferenceStoreFile::setPreferenceStoreForTesting(nullptr); }
    std::shared_ptr<PreferenceStore> m_store = std::make_shared<PreferenceStore>();
    // Bound to the object owned by m_store, so it must stay declared after it: members are
    // initialised in the order of their declaration.
    PreferenceStore& store = *m_store;
};

// Two stored fields meet two incoming ones. One pair matches, so three fields remain: the two
// stored ones in their old places and the new one behind them.
TEST_F(MetaDataMergeTest, KnownFieldKeepsTheUsersSettingsAndNewOnesComeLast)
{
    const QList<FieldEntry> oldList = {FieldEntry(QStringLiteral("a"), QStringLiteral("A"))};
    UserDefinedFieldStore::save(store, {UserDefinedField(QStringLiteral("Revenue"), true, true, QStringLiteral("Revenue:"),
                                                         QStringLiteral("0"), oldList),
                                        UserDefinedField(QStringLiteral("Notes"), false, false, QStringLiteral("N:"),
                                                         QString())});
    const QList<FieldEntry> incomingList = {FieldEntry(QStringLiteral("x"), QStringLiteral("X")),
                                            FieldEntry(QStringLiteral("y"), QStringLiteral("Y"))};
    // The incoming revenue differs from the stored name in case and comes inactive, without value
    // or default. This makes visible which properties are taken over and which stay the user's.
    const auto result = UserDefinedFieldValues::merge(
        store, {UserDefinedField(QStringLiteral("Source"), false, false, QStringLiteral(""), QStringLiteral("")),
                UserDefinedField(QStringLiteral("revenue"), false, false, QString(), QString(), incomingList)});
    // A line break follows each name, including the last one. The updated name is reported in its
    // incoming spelling.
    EXPECT_EQ(result.newNames, QStringLiteral("Source\n"));
    EXPECT_EQ(result.updatedNames, QStringLiteral("revenue\n"));

    const QList<UserDefinedField> stored = UserDefinedFieldStore::load(store);
    ASSERT_EQ(stored.size(), 3);
    // The field keeps its position but takes the incoming spelling of its name, so Revenue is now
    // revenue.
    EXPECT_EQ(stored[0].getName(), QStringLiteral("revenue")) << "stored order kept, matched ignoring case";
    EXPECT_TRUE(stored[0].isActive());
    EXPECT_TRUE(stored[0].isCaseSensitive());
    EXPECT_EQ(stored[0].getValue(), QStringLiteral("Revenue:"));
    EXPECT_EQ(stored[0].getDefaultValue(), QStringLiteral("0"));
    // The pick list is replaced and not joined: the old entry a is gone, and x and y remain. A
    // missing list would compare as an empty one and fail here.
    EXPECT_EQ(stored[0].getPicklist().value_or(QList<FieldEntry>()), incomingList);
    EXPECT_EQ(stored[1].getName(), QStringLiteral("Notes"));
    EXPECT_EQ(stored[2].getName(), QStringLiteral("Source"));
    // A new field keeps its incoming state, so an inactive one is not switched on by the merge.
    EXPECT_FALSE(stored[2].isActive());
}

TEST_F(MetaDataMergeTest, EmptyCollectionChangesNothingAndShowsNothing)
{
    UserDefinedFieldStore::save(store, {UserDefinedField(QStringLiteral("Revenue"), true, false, QStringLiteral("R:"), QString())});
    const QString before = store.getString(QStringLiteral("userDefinedField_names"));
    auto dialog = std::make_shared<FakeDialog>();
    UserDefinedFieldValues::mergeMetaData(store, dialog, {});
    // Lets posted events run first, so that work queued by the merge would have its effect before
    // the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(store.getString(QStringLiteral("userDefinedField_names")), before);
    EXPECT_EQ(dialog->resets, 0);
}

TEST_F(MetaDataMergeTest, NoticeListsTheNamesAndItsLinkOpensTheDefinitions)
{
    auto fake = std::make_shared<FakeDialog>();
    // The notice takes shared ownership of the fake; this reference is for reading the counters
    // afterwards.
    FakeDialog& dialog = *fake;
    ReadMetaDataDialog notice(fake, QStringLiteral("Source\n"), QStringLiteral("Revenue\n"));
    // Each name list brings its own closing line break, which is why more blank lines stand
    // between the two parts than the fixed text alone would give.
    EXPECT_EQ(notice.noticeText(), QStringLiteral("The following new UserDefiniedFields are available:\n\nSource\n\n\n"
                                                  "This fields are updated:\n\nRevenue\n"));
    bool linkWorked = false;
    // Must be queued before run, which does not return until the notice is closed. The timer fires
    // once the event loop of the notice is running, when its dialog exists.
    QTimer::singleShot(0, [&]() {
        UserDefinedFieldsLinkArea* area = notice.getDialog();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->getInput()->isReadOnly());
        EXPECT_EQ(area->size(), QSize(700, 400));
        // Emits the signal directly in place of a click on the rendered link text.
        emit area->getLink()->linkActivated(QStringLiteral("#"));
        // Read right after the signal, so it shows that the link handler itself closed the notice.
        linkWorked = !area->isVisible();
    });
    notice.run();
    EXPECT_EQ(dialog.resets, 1) << "the built page is made again from the merged definitions";
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(linkWorked) << "the notice closed";
}

TEST_F(MetaDataMergeTest, NothingNewOrUpdatedGivesAPlainNotice)
{
    // Takes the place of the message box, so run returns without a user and the request can be
    // inspected.
    ScopedDialogAnswers answers;
    auto fake = std::make_shared<FakeDialog>();
    FakeDialog& dialog = *fake;
    ReadMetaDataDialog notice(fake, QStringLiteral(""), QStringLiteral(""));
    notice.run();
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.requests().at(0).text, QStringLiteral("New UserDefiniedFields are not available."));
    EXPECT_EQ(dialog.resets, 0);
    // In this case the notice goes through the message seam, and the window with the link is not
    // built.
    EXPECT_EQ(notice.getDialog(), nullptr);
}

TEST_F(MetaDataMergeTest, TheLinkSwitchesTheRealDialogToTheDefinitionsWithTheMergedFields)
{
    // The nodes name their page classes by text, so the classes must be registered before a page
    // can be made from them.
    PreferencePages::registerAll();
    // The last node is static and may still be set from an earlier dialog. Clearing it lets this
    // dialog start at its first root.
    PreferenceDialogBase::setLastSelectedNode(QString());
    auto manager = std::make_unique<PreferenceManager>();
    PreferenceNode* parser = manager->addToRoot(
        std::make_unique<PreferenceNode>(QStringLiteral("PARSER"), QStringLiteral("Parser"), QStringLiteral("SeparatorPreferencePage")));
    parser->add(std::make_unique<PreferenceNode>(QStringLiteral("userDefinedFieldPreference"), QStringLiteral("Fields"),
                                                 QStringLiteral("UserDefinedFieldPreferencePage")));
    PreferenceDialogBase dialog(nullptr, std::move(manager));
    dialog.setPreferenceStore(&store);
    dialog.createWindow();
    PreferenceNode* fields = dialog.findNodeMatching(QStringLiteral("userDefinedFieldPreference"));
    // Shows the definitions page once so that it is built from the empty store, then goes back to
    // the parser node. The link thus has both a stale page and a node to switch from.
    ASSERT_TRUE(dialog.showPage(fields));
    ASSERT_TRUE(dialog.showPage(dialog.findNodeMatching(QStringLiteral("PARSER"))));
    // The pointer is used again after the link has run, so the test relies on the reset refilling
    // this page object and not putting another in its place.
    auto* page = dynamic_cast<UserDefinedFieldPreferencePage*>(fields->getPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getList().isEmpty());

    // Changes the store behind the already built page, whose list stays empty until the reset.
    const auto result = UserDefinedFieldValues::merge(
        store, {UserDefinedField(QStringLiteral("Source"), false, false, QStringLiteral("S:"), QString())});
    auto access = std::make_shared<PreferenceDialogMetaData>(&dialog);
    ReadMetaDataDialog notice(access, result.newNames, result.updatedNames);
    QTimer::singleShot(0, [&]() { emit notice.getDialog()->getLink()->linkActivated(QStringLiteral("#")); });
    notice.run();
    EXPECT_EQ(dialog.getCurrentNode(), fields);
    ASSERT_EQ(page->getList().size(), 1) << "the built page shows the merged definitions";
    EXPECT_EQ(page->getList()[0].getName(), QStringLiteral("Source"));
}

} // namespace
