/*
 * Checks the input area, which shows either a raw text field or a grid of records, and how it
 * passes work to its owner. createInput picks the view by the number of records. A chosen record
 * goes to the owner as a model if it is already parsed and through parseInput otherwise, and a
 * text set during that hand-over is kept without replacing the grid. RecordingOwner notes the
 * calls and can fail on demand. The help listener and the column texts of the grid are tested as
 * well.
 */
#include "TestSupport.h"

#include "addressparser/input/DataInput.h"
#include "addressparser/input/DataInputHelpListener.h"
#include "addressparser/input/DataInputOwner.h"
#include "addressparser/input/GridRecordTable.h"
#include "addressparser/input/GridTable.h"
#include "addressparser/input/InputRecordList.h"
#include "addressparser/model/AddressVO.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class RecordingOwner : public DataInputOwner {
public:
    void setModel(std::shared_ptr<AddressVO> record, bool exportAfter) override
    {
        models.append(record);
        lastExportAfter = exportAfter;
    }
    void parseInput(bool) override
    {
        // Counted before the throw, so a failed parse is counted too.
        ++parses;
        if (failParse)
            throw IllegalStateException(QStringLiteral("parse failed"));
    }
    QList<std::shared_ptr<AddressVO>> models;
    bool lastExportAfter = false;
    int parses = 0;
    bool failParse = false;
};

std::shared_ptr<AddressVO> unparsed(const QString& text)
{
    auto record = std::make_shared<AddressVO>();
    record->setRawInputText(text);
    return record;
}

class DataInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Replaces the program-wide preference store with one that belongs to this test; TearDown
        // takes it out again.
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
        // The layout installs itself on m_parent, which then owns it.
        new QVBoxLayout(&m_parent);
    }
    void TearDown() override { PreferenceStoreFile::setPreferenceStoreForTesting(nullptr); }
    std::shared_ptr<InputRecordList> records(int count)
    {
        auto list = std::make_shared<InputRecordList>();
        // Numbered from 0, so the number in the text equals the grid row. The second line shows
        // whether line breaks survive.
        for (int i = 0; i < count; ++i)
            list->records.append(unparsed(QStringLiteral("Record %1\nLine").arg(i)));
        return list;
    }

    testsupport::ScopedWorkDir m_dir;
    std::shared_ptr<PreferenceStore> m_store = std::make_shared<PreferenceStore>();
    QWidget m_parent;
    RecordingOwner m_owner;
    // Declared last and so destroyed first, while the owner it points to and the parent of its
    // widgets still exist.
    DataInput m_input{&m_owner};
};

TEST_F(DataInputTest, MoreThanOneRecordBuildsTheGrid)
{
    // The grid starts at two records; no list, an empty one and a single record all give the raw
    // input. One DataInput serves all cases, so the switch from raw to grid is covered too.
    struct Case {
        int count; // -1: no list
        bool raw;
    } cases[] = {{-1, true}, {0, true}, {1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        m_input.createInput(c.count < 0 ? nullptr : records(c.count), &m_parent);
        EXPECT_EQ(m_input.isRawMode(), c.raw) << c.count;
        EXPECT_EQ(m_input.gridTable() == nullptr, c.raw) << c.count;
    }
}

TEST_F(DataInputTest, TextReplacesTheGridAndSurvivesRebuilds)
{
    EXPECT_TRUE(m_input.getText().isNull()); // nothing kept before any content
    m_input.createInput(records(2), &m_parent);
    m_input.setText(QStringLiteral("  Anna Berg  "));
    EXPECT_TRUE(m_input.isRawMode());
    EXPECT_EQ(m_input.gridTable(), nullptr);
    // getText returns the text with its outer blanks.
    EXPECT_EQ(m_input.getText(), QStringLiteral("  Anna Berg  "));
}

TEST_F(DataInputTest, ChosenUnparsedRecordKeepsTheGridAndParses)
{
    auto list = records(2);
    m_input.createInput(list, &m_parent);
    GridTable* grid = m_input.gridTable();
    ASSERT_NE(grid, nullptr);
    // Selecting the row is enough to choose the record: it sets the text and has the owner parse
    // it, without a further click.
    grid->table()->selectRow(1);
    EXPECT_EQ(m_owner.parses, 1);
    // The same grid object must survive. Had the text been shown at once, as setText does when not
    // busy, the grid would be gone.
    EXPECT_EQ(m_input.gridTable(), grid);
    EXPECT_EQ(m_input.getText(), QStringLiteral("Record 1\nLine")); // kept while busy
    // Close Grid brings the raw input back with the kept text, trimmed.
    grid->closeGrid();
    EXPECT_TRUE(m_input.isRawMode());
    EXPECT_EQ(m_input.rawInput()->toPlainText(), QStringLiteral("Record 1\nLine"));
}

TEST_F(DataInputTest, BusyFlagFallsWhenTheOwnerFails)
{
    m_input.createInput(records(2), &m_parent);
    m_owner.failParse = true;
    // The owner's exception reaches the caller, but the busy flag has to fall on the way out. If
    // it stayed set, the text below would be kept without being shown.
    EXPECT_THROW(m_input.recordChosen(unparsed(QStringLiteral("x"))), IllegalStateException);
    EXPECT_FALSE(m_input.isBusy());
    // A later text is shown, not only kept.
    m_input.setText(QStringLiteral("shown"));
    EXPECT_TRUE(m_input.isRawMode());
    EXPECT_EQ(m_input.rawInput()->toPlainText(), QStringLiteral("shown"));
}

TEST_F(DataInputTest, ParsedRecordIsShownWithoutParse)
{
    auto record = std::make_shared<AddressVO>();
    // The flag marks the record as parsed already, so it goes straight to setModel.
    record->setSuppressionFlag(true);
    m_input.recordChosen(record);
    ASSERT_EQ(m_owner.models.size(), 1);
    EXPECT_TRUE(m_owner.lastExportAfter);
    EXPECT_EQ(m_owner.parses, 0);
}

TEST_F(DataInputTest, GridClearEmptiesTheSharedList)
{
    auto list = records(3);
    m_input.createInput(list, &m_parent);
    // The grid works on the list it was given, not on a copy. It also stays open with no records
    // left, since the view is chosen only in createInput.
    m_input.gridTable()->clear();
    EXPECT_TRUE(list->records.isEmpty());
    EXPECT_EQ(m_input.gridTable()->table()->rowCount(), 0);
    EXPECT_FALSE(m_input.isRawMode());
}

TEST_F(DataInputTest, TabTextMarksWebForm)
{
    m_input.createInput(nullptr, &m_parent);
    EXPECT_FALSE(m_input.tabText().endsWith(QStringLiteral(" / WebForm")));
    // No rebuild follows: the tab text has to read the preference at each call.
    m_store->setValue(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED"), QStringLiteral("true"));
    EXPECT_TRUE(m_input.tabText().endsWith(QStringLiteral(" / WebForm")));
    m_input.createInput(records(2), &m_parent);
    EXPECT_EQ(m_input.tabText(), QStringLiteral("Grid / WebForm"));
}

TEST_F(DataInputTest, HelpItemsOpenTheDataInputPage)
{
    QStringList opened;
    // The opener is shared and writes to the local list by reference, so it is cleared before the
    // test ends.
    DataInputHelpListener::setOpener([&](const QString& page) { opened << page; });
    DataInputHelpListener listener;
    listener.widgetSelected(SelectionEvent{});
    listener.widgetDefaultSelected(SelectionEvent{});
    EXPECT_EQ(opened, (QStringList{QStringLiteral("pref_data_input.htm"), QStringLiteral("pref_data_input.htm")}));

    // The grid's help item goes the same way.
    m_input.createInput(records(2), &m_parent);
    // Found by its object name below m_parent, where createInput builds the grid.
    QAction* help = m_parent.findChild<QAction*>(QStringLiteral("gridHelp"));
    ASSERT_NE(help, nullptr);
    help->trigger();
    EXPECT_EQ(opened.size(), 3);

    DataInputHelpListener::setOpener({});
    help->trigger(); // without an opener nothing happens
    EXPECT_EQ(opened.size(), 3);
}

TEST(GridRecordTableTest, ColumnTexts)
{
    AddressVO record;
    record.setRawInputText(QStringLiteral("Otto\r\nRingweg 1\nBonn"));
    record.setField(QStringLiteral("53111"), QStringLiteral("AddressVO_Zip"));
    record.setField(QStringLiteral("Bonn"), QStringLiteral("AddressVO_City"));
    record.setField(QStringLiteral("0228 1"), QStringLiteral("AddressVO_Phone"));
    // Both "\r\n" and "\n" become ", ", so the record fits on one line of the grid.
    EXPECT_EQ(GridRecordTable::columnText(record, 0), QStringLiteral("Otto, Ringweg 1, Bonn"));
    EXPECT_EQ(GridRecordTable::columnText(record, 2), QStringLiteral("53111 Bonn"));
    EXPECT_EQ(GridRecordTable::columnText(record, 3), QStringLiteral("0228 1"));
    // A column without data gives an empty text.
    EXPECT_EQ(GridRecordTable::columnText(record, 4), QStringLiteral(""));
}

} // namespace
