#include "ShellTestSupport.h"
#include "TestSupport.h"

#include "addressparser/SideTrayArea.h"
#include "addressparser/SideTrayUserFieldArea.h"
#include "addressparser/UserDefinedFieldsTray.h"
#include "addressparser/model/UserDefinedFieldList.h"
#include "addressparser/model/UserDefinedFieldRegistry.h"
#include "addressparser/model/UserDefinedFieldSet.h"
#include "addressparser/model/UserDefinedFieldStore.h"
#include "addressparser/preferences/NameValueTable.h"
#include "addressparser/preferences/UserDefinedFieldCellModifier.h"
#include "addressparser/preferences/UserDefinedFieldPreferencePage.h"
#include "viewutils/SwitchableCellEditor.h"
#include "viewutils/TableViewer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

const QString kTray = QStringLiteral("USERDEFINED_FIELDS");

class UserDefinedFieldsTrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserDefinedFieldList::clearCache();
        m_window = std::make_unique<MainWindow>(&m_plugin);
        m_window->putDefaults();
        store().setValue(QStringLiteral("userDefinedField_enabled"), true);
        UserDefinedFieldStore::save(store(), {UserDefinedField(QStringLiteral("Revenue"), true, false,
                                                               QStringLiteral("Revenue:"), QString()),
                                              UserDefinedField(QStringLiteral("Size"), true, false,
                                                               QStringLiteral("Size:"), QString(),
                                                               QList<FieldEntry>{FieldEntry(QStringLiteral("S"), QStringLiteral("small")),
                                                                                 FieldEntry(QStringLiteral("L"), QStringLiteral("large"))})});
    }
    void TearDown() override
    {
        m_window.reset();
        QCoreApplication::processEvents();
        UserDefinedFieldRegistry::showSet(nullptr);
    }
    PreferenceStore& store() { return m_plugin.store(); }
    /// The view parses by taking user-defined values from its input lines.
    AddressParser* openExtracting()
    {
        m_window->setParseEngineFactory([]() {
            return std::make_unique<FakeEngine>(std::make_shared<FakeEngineLog>(), [](AddressVO& record) {
                QList<QPair<QString, int>> lines;
                for (const QString& line : record.getInputText().split(QLatin1Char('\n')))
                    lines.append({line, 0});
                auto analysis = std::make_shared<FixedLines>(lines);
                UserDefinedFieldList::extractFromLines(*PreferenceStoreFile::getPreferenceStore(), record, *analysis);
                record.setTextLines(analysis);
            });
        });
        m_window->show();
        return m_window->getView();
    }
    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(UserDefinedFieldsTrayTest, ParsedValueOpensTheTrayAndAnEditReachesTheRecord)
{
    AddressParser* view = openExtracting();
    view->setInputText(QStringLiteral("Hans Meier\nRevenue: 5 million\n"), true);
    view->parseInput(false);
    ASSERT_TRUE(view->getSideTrayArea()->isTrayOpen(kTray));
    NameValueTable* table = UserDefinedFieldsTray::getPanelTable();
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->isDisposed());
    QList<FieldEntry> rows = table->getEntries();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0], FieldEntry(QStringLiteral("Revenue"), QStringLiteral("5 million")));
    EXPECT_EQ(view->getSideTrayArea()->tabFolder()->tabText(0), QStringLiteral("UserDefinied Fields"));

    // An edit in the table is what the record holds once the form is read.
    TableViewer* viewer = table->getTableViewer();
    ASSERT_TRUE(viewer->editElement(viewer->elementAt(0), 1));
    ASSERT_TRUE(table->valueEditor().isTextMode());
    table->valueEditor().getText()->setText(QStringLiteral("6 million, 7 million"));
    viewer->activeEditor()->fireApplyEditorValue();
    std::shared_ptr<AddressVO> record = view->readForm();
    EXPECT_EQ(record->getUserDefinedFields().getText(QStringLiteral("Revenue"), QLatin1Char('|')),
              QStringLiteral("6 million|7 million"));

    // The tray's own write-back does the same when it closes.
    QList<FieldEntry> edited = table->getEntries();
    edited[0].setValue(QStringLiteral("8 million"));
    table->setEntries(edited);
    UserDefinedFieldsTray tray(view->getUserFieldArea());
    EXPECT_TRUE(tray.saveValues());
    EXPECT_EQ(record->getUserDefinedFields().getText(QStringLiteral("Revenue"), QLatin1Char('|')),
              QStringLiteral("8 million"));
}

TEST_F(UserDefinedFieldsTrayTest, NoValueLeavesTheTrayClosedAndShowTwiceOnlySelects)
{
    AddressParser* view = openExtracting();
    view->setInputText(QStringLiteral("Hans Meier\n"), true);
    view->parseInput(false);
    EXPECT_FALSE(view->getSideTrayArea()->isTrayOpen(kTray));

    UserDefinedFieldRegistry::show(view->getUserFieldArea());
    ASSERT_TRUE(view->getSideTrayArea()->isTrayOpen(kTray));
    NameValueTable* first = UserDefinedFieldsTray::getPanelTable();
    UserDefinedFieldRegistry::show(view->getUserFieldArea());
    EXPECT_EQ(UserDefinedFieldsTray::getPanelTable(), first) << "the open tray is only selected";
    EXPECT_EQ(view->getSideTrayArea()->tabFolder()->count(), 1);

    // The frame's close button takes the tray away; the link is there.
    QWidget* frame = view->getSideTrayArea()->tabFolder()->findChild<QWidget*>(QStringLiteral("userDefinedFieldsTray"));
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->findChild<QLabel*>(QStringLiteral("editFieldDefinitionLink")), nullptr);
    auto* close = frame->findChild<QAction*>(QStringLiteral("closeUserDefinedFieldsTray"));
    ASSERT_NE(close, nullptr);
    close->trigger();
    EXPECT_FALSE(view->getSideTrayArea()->isTrayOpen(kTray));
}

TEST_F(UserDefinedFieldsTrayTest, TypedValueSurvivesARefreshAndSwitchingOffClosesTheTray)
{
    AddressParser* view = openExtracting();
    view->setInputText(QStringLiteral("Revenue: 5\n"), true);
    view->parseInput(false);
    NameValueTable* table = UserDefinedFieldsTray::getPanelTable();
    ASSERT_NE(table, nullptr);
    QList<FieldEntry> rows = table->getEntries();
    rows[0].setValue(QStringLiteral("typed"));
    table->setEntries(rows);
    UserDefinedFieldRegistry::refreshIfAlive();
    ASSERT_GE(table->getEntries().size(), 1);
    EXPECT_EQ(table->getEntries()[0], FieldEntry(QStringLiteral("Revenue"), QStringLiteral("typed")));
    EXPECT_EQ(table->getEntries().size(), 2) << "every active field has a row after a refresh";

    store().setValue(QStringLiteral("userDefinedField_enabled"), false);
    UserDefinedFieldRegistry::refreshIfAlive();
    EXPECT_TRUE(table->getEntries().isEmpty());
    EXPECT_FALSE(table->getViewer()->isEnabled());
    EXPECT_FALSE(view->getSideTrayArea()->isTrayOpen(kTray));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(table->isDisposed()) << "the closed tray took its table along";
    EXPECT_FALSE(UserDefinedFieldRegistry::isAlive());
}

TEST_F(UserDefinedFieldsTrayTest, FieldDefinedOnItsPageIsFilledByTheParserAndShownInTheTray)
{
    UserDefinedFieldStore::save(store(), {});
    store().setValue(QStringLiteral("userDefinedField_enabled"), false);
    {
        QWidget holder;
        UserDefinedFieldPreferencePage page;
        page.setPreferenceStore(&store());
        page.createControl(&holder);
        page.enabledBox()->setChecked(true);
        page.addDefinition(QStringLiteral("Revenue:"));
        UserDefinedFieldTable& table = page.getTablePart();
        table.modifier()->modify(table.getViewer()->model()->index(0, 0).data(Qt::UserRole),
                                 table.columnProperties()[2], QStringLiteral("Revenue"));
        ASSERT_TRUE(page.isValid());
        ASSERT_TRUE(page.performOk());
    }
    m_window->setParseEngineFactory({});
    m_window->show();
    AddressParser* view = m_window->getView();
    view->setInputText(QStringLiteral("Hans Meier\nMeier Maschinenbau GmbH\nRevenue: 5 million\n80331 München\n"), true);
    view->parseInput(false);
    ASSERT_TRUE(view->getSideTrayArea()->isTrayOpen(kTray));
    NameValueTable* table = UserDefinedFieldsTray::getPanelTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->getEntries().size(), 1);
    EXPECT_EQ(table->getEntries()[0], FieldEntry(QStringLiteral("Revenue"), QStringLiteral("5 million")));
    EXPECT_NE(view->field(QStringLiteral("AddressVO_Company"))->text(), QStringLiteral("Revenue: 5 million"));
}

} // namespace
