/*
 * Drives the list input pages for KlickTel text, vCards, separated values and exhibitor lists, and
 * checks both the rows they show and what they hand on. A page is created through the registry
 * from its switch key, filled by captured text, clipboard, drop, file reader or loopback HTTP, and
 * then worked with synthetic key and mouse events. A recording owner keeps texts, parse requests
 * and finished records apart, so a test can tell loading from handing on. File readers, the help
 * opener and the vCard handlers are process-wide hooks, and a test that sets one takes it out
 * again.
 */
#include "LoopbackHttp.h"
#include "TestSupport.h"

#include "addressparser/input/CharacterSeparatedValuesTable.h"
#include "addressparser/input/CsvDataTable.h"
#include "addressparser/input/CsvRowToolTip.h"
#include "addressparser/input/DataInputHelpListener.h"
#include "addressparser/input/VCardInputView.h"
#include "addressparser/input/lists/ListTableText.h"
#include "addressparser/input/vcard/VCardPropertyHandler.h"
#include "addressparser/input/vcard/VCardTokenRegistry.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/input/InputPageOwner.h"
#include "addressparser/input/InputPageRegistry.h"
#include "addressparser/input/KlickTelInputPage.h"
#include "addressparser/input/KlickTelTable.h"
#include "addressparser/input/KlickTelTablePage.h"
#include "addressparser/input/KlickTelTableView.h"
#include "platform/HttpClient.h"
#include "util/PartReader.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "util/XmlListCodec.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QAction>
#include <QApplication>
#include <QThread>
#include <QElapsedTimer>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Texts and parse requests come in separate calls, so equal list sizes mean one parse for each
// text. Records passed through setModel are kept in lists of their own because they skip the
// parse.
class RecordingOwner : public InputPageOwner {
public:
    void setInputText(const QString& text, bool selectRawTab) override
    {
        texts.append(text);
        rawTab.append(selectRawTab);
    }
    void parseInput(bool exportAfter) override { parses.append(exportAfter); }
    void setModel(std::shared_ptr<AddressVO> record, bool exportAfter) override
    {
        models.append(record);
        modelExports.append(exportAfter);
    }
    QList<std::shared_ptr<AddressVO>> models;
    QList<bool> modelExports;
    QStringList texts;
    QList<bool> rawTab;
    QList<bool> parses;
};

// Sends press and release, since selection keys act on the press and pasting on the release. The
// result concerns the press alone: true when it was delivered to a handler that took it and left
// it accepted.
bool sendKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    const bool consumed = QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &release);
    return consumed && press.isAccepted();
}

// Clicks the middle of the row's first cell. The position is in viewport coordinates and the
// events go to the viewport, where an item view takes its mouse input.
void pressRow(QTableWidget* table, int row, Qt::MouseButton button)
{
    const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, table->viewport()->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &release);
}

// Keeps Qt's order for a double click: press, release, double click, release. The second press
// arrives as the double-click event, so handlers for plain presses see only the first.
void doubleClickRow(QTableWidget* table, int row)
{
    pressRow(table, row, Qt::LeftButton);
    const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, table->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, at, table->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &release);
}

// Asks the table for its pop-up menu and gives back the names of the items
// it showed (separators left out); the menu is closed as soon as it is open.
QStringList popupItemNames(QTableWidget* table)
{
    QStringList names;
    // Once one menu has been read, later timer ticks leave everything alone, so no name is added
    // twice.
    bool seen = false;
    // The menu holds up sendEvent below in an event loop of its own. The timer fires inside that
    // loop, reads the names and closes the menu, which lets sendEvent return.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&]() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (seen || !menu || !menu->isVisible())
                continue;
            seen = true;
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    names.append(action->objectName());
            menu->close();
        }
    });
    closer.start(5);
    // Aims at row 0, so the table should have at least one row when this is called.
    const QPoint at = table->visualRect(table->model()->index(0, 0)).center();
    QContextMenuEvent ask(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &ask);
    return names;
}

// Looks only at actions attached to the widget itself, by object name, and gives null when there
// is none.
QAction* actionNamed(QWidget* widget, const QString& name)
{
    for (QAction* action : widget->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Rests the pointer on a row's second cell, where the row tip opens.
QPoint hoverRow(QTableWidget* table, int row)
{
    // The returned point lets the caller send a pointer move starting from where the tip was
    // opened.
    const QPoint at = table->visualRect(table->model()->index(row, 1)).center();
    QHelpEvent hover(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &hover);
    return at;
}

// A left click on the open row tip.
void clickTip(QWidget* tip)
{
    // The tip's text label takes the click, and the press is enough.
    QLabel* label = tip->findChild<QLabel*>();
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &click);
}

QStringList rowTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts.append(table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return texts;
}

// Numbers the lines from 1 and ends each with a newline: two lines of "Name %1" give "Name 1",
// "Name 2". The last number therefore equals the count, which the limit test relies on.
QString lines(int count, const QString& pattern)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += pattern.arg(i) + QLatin1Char('\n');
    return text;
}

void setClipboard(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

class ListInputPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
        m_holder = std::make_unique<QWidget>();
        // The size gives the rows real rectangles, without which clicks aimed at a cell would
        // miss.
        m_holder->resize(700, 400);
    }
    void TearDown() override
    {
        // Deletes the pages that are left while the test store is still in place, in case they use
        // it on the way out.
        m_holder.reset();
        QApplication::clipboard()->clear();
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
    }

    // The switch key must be a registered one, as the entry for an unknown key has no create
    // function. The page is a child of the holder and goes with it, unless a test deletes it
    // earlier to make room for the next.
    InputPage build(const QString& switchKey)
    {
        InputPage page = InputPageRegistry::entry(switchKey).create(m_holder.get(), &m_owner);
        page.widget->resize(700, 400);
        page.widget->show();
        return page;
    }
    // Searches the direct children of the page widget only, so an object of the same type deeper
    // in the page is not picked up. Gives null when there is none.
    template <typename T>
    T* pageObject(const InputPage& page)
    {
        return page.widget->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
    }

    testsupport::ScopedWorkDir m_dir;
    std::shared_ptr<PreferenceStore> m_store = std::make_shared<PreferenceStore>();
    std::unique_ptr<QWidget> m_holder;
    // Pages are given a pointer to this object. That holds because TearDown deletes them before
    // the members are destroyed.
    RecordingOwner m_owner;
};

} // namespace

TEST_F(ListInputPagesTest, RegistryListsThePagesInTabOrderBehindTheirSwitches)
{
    QStringList keys, captions;
    for (const InputPageEntry& entry : InputPageRegistry::entries()) {
        keys.append(entry.switchKey);
        captions.append(entry.captionKey);
    }
    EXPECT_EQ(keys, (QStringList{"IMPORT_KLICKTEL_ENABLED", "IMPORT_VCARD_ENABLED",
                                 "IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED", "IMPORT_CPD_EXHIBITOR_LIST_ENABLED"}));
    EXPECT_EQ(captions, (QStringList{"DataInput_KlickTel", "DataInput_VCard", "DataInput_CharacterSeparatedValuesTable",
                                     "DataInput_CPD_ExhibitorList"}));
    // With nothing stored, no page is on: each has to be switched on by itself.
    EXPECT_TRUE(InputPageRegistry::enabledEntries(*m_store).isEmpty());
    // Switched on in reverse tab order, so the result below shows that the registry decides the
    // order and not the store.
    m_store->setValue(QStringLiteral("IMPORT_CPD_EXHIBITOR_LIST_ENABLED"), true);
    m_store->setValue(QStringLiteral("IMPORT_KLICKTEL_ENABLED"), true);
    const QList<InputPageEntry> on = InputPageRegistry::enabledEntries(*m_store);
    ASSERT_EQ(on.size(), 2);
    EXPECT_EQ(on[0].switchKey, "IMPORT_KLICKTEL_ENABLED");
    EXPECT_EQ(on[1].switchKey, "IMPORT_CPD_EXHIBITOR_LIST_ENABLED");
    // An unknown key does not fail; it yields an entry whose create is empty.
    EXPECT_FALSE(InputPageRegistry::entry(QStringLiteral("IMPORT_OTHER")).create);

    EXPECT_NE(build(QStringLiteral("IMPORT_KLICKTEL_ENABLED")).dataInput, nullptr);
    EXPECT_NE(build(QStringLiteral("IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED")).dataInput, nullptr);
    EXPECT_NE(build(QStringLiteral("IMPORT_VCARD_ENABLED")).dataInput, nullptr);
    const InputPage exhibitors = build(QStringLiteral("IMPORT_CPD_EXHIBITOR_LIST_ENABLED"));
    // This page offers no data input. Tests that load it go through its KlickTelTablePage instead.
    EXPECT_EQ(exhibitors.dataInput, nullptr);
    EXPECT_NE(exhibitors.widget->findChild<QTableWidget*>(QStringLiteral("klickTelTable")), nullptr);
}

TEST_F(ListInputPagesTest, KlickTelPageShowsTheCommaListAndParsesEachSelectedRow)
{
    const InputPage page = build(QStringLiteral("IMPORT_KLICKTEL_ENABLED"));
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("klickTelTableView"));
    ASSERT_NE(table, nullptr);
    // The blank line between the two addresses yields no row.
    page.dataInput->setCapturedText("Meier, Hauptstr. 1, 12345 Berlin, 030 123\n\nHuber AG, 9000 St. Gallen, 071 1\n");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(rowTexts(table, 0), (QStringList{"Meier", "Hauptstr. 1", "12345 Berlin", "030 123"}));
    // A line of three fields leaves the street cell empty, so place and phone still stand in their
    // usual columns.
    EXPECT_EQ(rowTexts(table, 1), (QStringList{"Huber AG", "", "9000 St0 Gallen", "071 1"}));
    EXPECT_EQ(table->selectedItems().value(0)->row(), 0) << "the first row is selected after a load";
    EXPECT_TRUE(m_owner.parses.isEmpty()) << "without a parse";

    table->setFocus();
    sendKey(table, Qt::Key_Down);
    // The row goes on with one line per filled cell, each ended by a newline. The empty street is
    // dropped, so four cells give three lines.
    EXPECT_EQ(m_owner.texts, QStringList{"Huber AG\n9000 St0 Gallen\n071 1\n"}) << "an arrow key parses";
    EXPECT_EQ(m_owner.rawTab, QList<bool>{false});
    EXPECT_EQ(m_owner.parses, QList<bool>{true});
    // Going back up parses row 0 once, and keypad Enter parses it again, so the same text appears
    // twice in the list.
    sendKey(table, Qt::Key_Up);
    sendKey(table, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(m_owner.texts, (QStringList{"Huber AG\n9000 St0 Gallen\n071 1\n", "Meier\nHauptstr. 1\n12345 Berlin\n030 123\n",
                                          "Meier\nHauptstr. 1\n12345 Berlin\n030 123\n"}))
        << "keypad Enter parses like Return";

    // Ctrl+V pastes, with Shift it does not.
    setClipboard(QStringLiteral("Schulz, Ring 3, 80331 München, 089 1"));
    sendKey(table, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(table->rowCount(), 2);
    sendKey(table, Qt::Key_V, Qt::ControlModifier);
    // One row and not three: a paste replaces the rows that were there.
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), "Schulz");

    // Clear: no rows, and nothing new reaches the owner.
    const QStringList before = m_owner.texts;
    table->findChild<QAction*>(QStringLiteral("klickTelViewClear"))->trigger();
    EXPECT_EQ(table->rowCount(), 0);
    // Neither the paste nor the clearing added a text, although both changed the rows under the
    // selection.
    EXPECT_EQ(m_owner.texts, before);
    EXPECT_EQ(m_owner.parses.size(), before.size());
}

TEST_F(ListInputPagesTest, KlickTelViewParsesEveryLeftClickOnARowOnce)
{
    const InputPage page = build(QStringLiteral("IMPORT_KLICKTEL_ENABLED"));
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("klickTelTableView"));
    ASSERT_NE(table, nullptr);
    page.dataInput->setCapturedText("Meier, Hauptstr. 1, 12345 Berlin, 030 123\nHuber AG, 9000 St. Gallen, 071 1\n");
    ASSERT_EQ(table->selectedItems().value(0)->row(), 0);
    const QString meier = "Meier\nHauptstr. 1\n12345 Berlin\n030 123\n";
    const QString huber = "Huber AG\n9000 St0 Gallen\n071 1\n";

    // The steps build on each other, since each starts from the selection the one before left
    // behind. After the double click row 1 is selected, so the Up key reaches row 0 and hands on
    // the first address.
    struct Step {
        const char* name;
        std::function<void()> act;
        QStringList parsedSince; // texts handed on by this step
    } steps[] = {
        {"a click on the row selected by the load", [&] { pressRow(table, 0, Qt::LeftButton); }, {meier}},
        {"a click on another row, which also changes the selection", [&] { pressRow(table, 1, Qt::LeftButton); }, {huber}},
        {"a click on the same row again", [&] { pressRow(table, 1, Qt::LeftButton); }, {huber}},
        {"a right click on the selected row", [&] { pressRow(table, 1, Qt::RightButton); }, {}},
        {"a double click: the press, then the default selection", [&] { doubleClickRow(table, 1); }, {huber, huber}},
        {"an arrow key", [&] { sendKey(table, Qt::Key_Up); }, {meier}},
        {"Return", [&] { EXPECT_TRUE(sendKey(table, Qt::Key_Return)); }, {meier}},
    };
    for (const Step& step : steps) {
        // Remembering the size lets the check below look only at the texts this step added.
        const qsizetype before = m_owner.texts.size();
        step.act();
        EXPECT_EQ(m_owner.texts.mid(before), step.parsedSince) << step.name;
        // Holds after each step, so a text never arrives without its parse request or the other
        // way round.
        EXPECT_EQ(m_owner.parses.size(), m_owner.texts.size()) << step.name;
    }
}

TEST_F(ListInputPagesTest, PointerEnteringAListTableGivesItTheFocus)
{
    struct Case {
        const char* switchKey;
        const char* table;
    } cases[] = {
        {"IMPORT_KLICKTEL_ENABLED", "klickTelTableView"},
        {"IMPORT_CPD_EXHIBITOR_LIST_ENABLED", "klickTelTable"},
        {"IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED", "csvDataTable"},
        {"IMPORT_VCARD_ENABLED", "vCardTable"},
    };
    // Somewhere for the focus to sit between cases, so that each table has to win it anew.
    auto* elsewhere = new QLineEdit(m_holder.get());
    m_holder->show();
    // A widget reports focus only inside the active window, so the holder is shown and activated
    // first.
    QApplication::setActiveWindow(m_holder.get());
    for (const Case& c : cases) {
        const InputPage page = build(QString::fromLatin1(c.switchKey));
        auto* table = page.widget->findChild<QTableWidget*>(QString::fromLatin1(c.table));
        ASSERT_NE(table, nullptr) << c.table;
        elsewhere->setFocus();
        // Makes sure the focus really left the tables; otherwise the check after the enter event
        // could pass on an old focus.
        ASSERT_TRUE(elsewhere->hasFocus()) << c.table;
        const QPointF at(5, 5);
        QEnterEvent enter(at, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &enter);
        EXPECT_TRUE(table->hasFocus()) << c.table;
        // Removes the page from the holder before the next one is built there.
        delete page.widget;
    }
}

TEST_F(ListInputPagesTest, PopupMenusOfferTheirItemsAndEachDoesItsJob)
{
    QStringList helpPages;
    // Records the page name in place of opening the help. The function refers to a local list, so
    // it must be taken out before the test returns.
    DataInputHelpListener::setOpener([&helpPages](const QString& page) { helpPages.append(page); });
    const QString commaList = QStringLiteral("Meier, Hauptstr. 1, 12345 Berlin, 030 123\nHuber AG, 9000 St. Gallen, 071 1\n");

    // The KlickTel view: Clipboard loads the comma list, Clear empties, Help opens the data-input page.
    {
        const InputPage page = build(QStringLiteral("IMPORT_KLICKTEL_ENABLED"));
        auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("klickTelTableView"));
        // Rows are loaded first because popupItemNames points at row 0.
        page.dataInput->setCapturedText(commaList);
        EXPECT_EQ(popupItemNames(table), (QStringList{"clipboardItem", "klickTelViewClear", "klickTelViewHelp"}));
        setClipboard(QStringLiteral("Schulz, Ring 3, 80331 München, 089 1"));
        actionNamed(table, QStringLiteral("clipboardItem"))->trigger();
        ASSERT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->item(0, 0)->text(), "Schulz");
        actionNamed(table, QStringLiteral("klickTelViewHelp"))->trigger();
        // One entry after one trigger; the list is not emptied and grows again in the block for
        // the CSV table.
        EXPECT_EQ(helpPages, QStringList{"pref_data_input.htm"});
        delete page.widget;
    }
    // The exhibitor table: Clear empties it and leaves the main view alone.
    {
        const InputPage page = build(QStringLiteral("IMPORT_CPD_EXHIBITOR_LIST_ENABLED"));
        auto* exhibitors = page.widget->findChild<KlickTelTablePage*>();
        auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("klickTelTable"));
        exhibitors->getKlickTelTable()->loadText(QStringLiteral("Alpha GmbH~#~Weg 1\nBeta AG~#~Gasse 2\n"));
        // Loading only fills the table's data. The rows on screen follow with this refresh.
        exhibitors->getKlickTelTable()->refresh();
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(popupItemNames(table), (QStringList{"clipboardItem", "klickTelClear"}));
        actionNamed(table, QStringLiteral("klickTelClear"))->trigger();
        EXPECT_EQ(table->rowCount(), 0);
        // Checks the page's own rows besides the visible ones, as a cleared widget alone would not
        // prove the data is gone.
        EXPECT_TRUE(exhibitors->getRows().isEmpty());
        delete page.widget;
    }
    // The CSV table: Clipboard and a drop load, Clear empties; its help tool item opens the data-input page.
    {
        const InputPage page = build(QStringLiteral("IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED"));
        auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("csvDataTable"));
        // The separators start as tab, comma and semicolon, so index 1 is the comma that the texts
        // below are split at.
        pageObject<CharacterSeparatedValuesTable>(page)->getSeparatorCombo()->setCurrentIndex(1);
        setClipboard(QStringLiteral("Meier,Ring 1\nHuber,Weg 2"));
        actionNamed(table, QStringLiteral("clipboardItem"))->trigger();
        EXPECT_EQ(table->rowCount(), 2);
        EXPECT_EQ(popupItemNames(table), (QStringList{"clipboardItem", "csvClear"}));
        actionNamed(table, QStringLiteral("csvClear"))->trigger();
        EXPECT_EQ(table->rowCount(), 0);

        // The drag events keep only a pointer to this object, so it stays alive until the drop has
        // been handled.
        QMimeData data;
        data.setText(QStringLiteral("Dropped,Gasse 3"));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &drop);
        ASSERT_EQ(table->rowCount(), 1);
        // The table has more than two columns; only the two filled ones are compared.
        EXPECT_EQ(rowTexts(table, 0).mid(0, 2), (QStringList{"Dropped", "Gasse 3"}));

        auto* tools = page.widget->findChild<QToolBar*>();
        ASSERT_NE(tools, nullptr);
        ASSERT_FALSE(tools->actions().isEmpty());
        // The help item is the first in the tool bar.
        tools->actions().first()->trigger();
        EXPECT_EQ(helpPages, (QStringList{"pref_data_input.htm", "pref_data_input.htm"}));
        delete page.widget;
    }
    EXPECT_TRUE(m_owner.texts.isEmpty()) << "no item parses";
    DataInputHelpListener::setOpener(nullptr);
}

// Every page is tried with exactly its limit, with one line more and with an empty text. Limits
// differ by page, for example 100 rows for the KlickTel view and 500 for separated values.
TEST_F(ListInputPagesTest, LongListsAreCutAfterADialogAndAnEmptyTextOnlyClears)
{
    struct Case {
        const char* switchKey;
        const char* tableName;
        int limit;
        QString pattern;
    } cases[] = {
        {"IMPORT_KLICKTEL_ENABLED", "klickTelTableView", 100, "Name %1, Street, City, Tel"},
        {"IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED", "csvDataTable", 500, "Name %1\tStreet"},
        {"IMPORT_CPD_EXHIBITOR_LIST_ENABLED", "klickTelTable", 250, "Name %1~#~Street"},
    };
    for (const Case& c : cases) {
        const InputPage page = build(QString::fromLatin1(c.switchKey));
        auto* table = page.widget->findChild<QTableWidget*>(QString::fromLatin1(c.tableName));
        ASSERT_NE(table, nullptr) << c.tableName;
        // Hides the two ways of loading. Pages with a data input take the text there, while the
        // exhibitor table is filled directly and then needs its own refresh.
        auto load = [&](const QString& text) {
            if (page.dataInput)
                page.dataInput->setCapturedText(text);
            else
                page.widget->findChild<KlickTelTablePage*>()->getKlickTelTable()->loadText(text);
            if (!page.dataInput)
                page.widget->findChild<KlickTelTablePage*>()->getKlickTelTable()->refresh();
        };
        {
            // Catches the dialogs opened during this block, so each of the three loads starts
            // counting from zero.
            ScopedDialogAnswers answers;
            load(lines(c.limit, c.pattern));
            EXPECT_EQ(answers.count(), 0) << c.tableName;
            // Exactly the limit still fits: no notice and no row lost.
            EXPECT_EQ(table->rowCount(), c.limit) << c.tableName;
        }
        {
            ScopedDialogAnswers answers;
            load(lines(c.limit + 1, c.pattern));
            ASSERT_EQ(answers.count(), 1) << c.tableName;
            EXPECT_EQ(answers.requests().at(0).title, "DataSize exceeds");
            EXPECT_EQ(answers.requests().at(0).text, QStringLiteral("Addresslines are cutted to %1 lines").arg(c.limit));
            ASSERT_EQ(table->rowCount(), c.limit) << c.tableName;
            // The first lines are the ones kept. With a limit of 100 and 101 lines the last row is
            // "Name 100" and the surplus line is gone.
            EXPECT_EQ(table->item(c.limit - 1, 0)->text(), QStringLiteral("Name %1").arg(c.limit));
        }
        {
            ScopedDialogAnswers answers;
            // The table is full at this point, so ending with no rows shows that an empty text
            // clears it, and does so without a dialog.
            load(QStringLiteral(""));
            EXPECT_EQ(answers.count(), 0) << c.tableName;
            EXPECT_EQ(table->rowCount(), 0) << c.tableName;
        }
    }
    EXPECT_TRUE(m_owner.parses.isEmpty());
}

TEST_F(ListInputPagesTest, CsvPageSplitsAtTheChosenSeparatorAndHandsOverEveryField)
{
    const InputPage page = build(QStringLiteral("IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED"));
    auto* csv = pageObject<CharacterSeparatedValuesTable>(page);
    QComboBox* combo = csv->getSeparatorCombo();
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("csvDataTable"));
    EXPECT_EQ(combo->currentText(), "<TAB>");
    page.dataInput->setCapturedText("Meier\tHauptstr. 1\t12345 Berlin");
    // Three fields in a table of four columns: the last cell holds an empty text.
    EXPECT_EQ(rowTexts(table, 0), (QStringList{"Meier", "Hauptstr. 1", "12345 Berlin", ""}));
    combo->setCurrentIndex(1);
    // Loaded again after the change to the comma. The text contains none, so the whole line with
    // its tabs becomes one field.
    page.dataInput->setCapturedText("Meier\tHauptstr. 1\t12345 Berlin");
    EXPECT_EQ(rowTexts(table, 0), (QStringList{"Meier\tHauptstr. 1\t12345 Berlin", "", "", ""}));

    // Each character of the entry separates by itself, here semicolon and blank. Neighbouring
    // separators count as one break, so "Meier; Hauptstr. 1" gives "Meier", "Hauptstr." and "1"
    // without an empty field between them.
    combo->setEditText(QStringLiteral("; "));
    page.dataInput->setCapturedText("Meier; Hauptstr. 1;12345 Berlin; 030; 5; 6\nHuber;Weg 2");
    EXPECT_EQ(rowTexts(table, 0), (QStringList{"Meier", "Hauptstr.", "1", "12345"})) << "a blank separates too";

    // A left press parses that row, with all of its fields; right-click does not.
    pressRow(table, 1, Qt::RightButton);
    EXPECT_TRUE(m_owner.texts.isEmpty());
    pressRow(table, 1, Qt::LeftButton);
    EXPECT_EQ(m_owner.texts, QStringList{"Huber\r\nWeg\r\n2"});
    EXPECT_EQ(m_owner.parses, QList<bool>{true});
    pressRow(table, 0, Qt::LeftButton);
    // The row has eight fields and the table shows four. The owner gets all eight, joined by
    // carriage return and newline.
    EXPECT_EQ(m_owner.texts.value(1), "Meier\r\nHauptstr.\r\n1\r\n12345\r\nBerlin\r\n030\r\n5\r\n6");

    // The tip shows every field, one per line; a pointer move closes it.
    auto* tipper = table->findChild<CsvRowToolTip*>();
    ASSERT_NE(tipper, nullptr);
    const QPoint at = hoverRow(table, 0);
    ASSERT_NE(tipper->tip(), nullptr);
    // The same eight fields as handed to the owner, but joined by plain newlines.
    EXPECT_EQ(tipper->tip()->findChild<QLabel*>()->text(), "Meier\nHauptstr.\n1\n12345\nBerlin\n030\n5\n6");
    // Three pixels to the right, which already closes the tip even though the pointer has hardly
    // moved.
    QMouseEvent move(QEvent::MouseMove, at + QPoint(3, 0), table->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &move);
    EXPECT_EQ(tipper->tip(), nullptr);

    // A click on the tip selects its row and parses nothing.
    hoverRow(table, 0);
    ASSERT_NE(tipper->tip(), nullptr);
    // Takes the selection away, so the row found selected below can only have been chosen by the
    // click on the tip.
    table->clearSelection();
    const int parsesBefore = int(m_owner.parses.size());
    clickTip(tipper->tip());
    EXPECT_EQ(table->selectedItems().value(0)->row(), 0);
    EXPECT_EQ(m_owner.parses.size(), parsesBefore);

    // Return with no row is consumed and parses nothing.
    csv->clear();
    table->setFocus();
    // True means the key press was taken by the table and does not travel on to its parent.
    EXPECT_TRUE(sendKey(table, Qt::Key_Return));
    EXPECT_EQ(m_owner.parses.size(), parsesBefore);
}

TEST_F(ListInputPagesTest, TypedSeparatorJoinsTheSortedListWhichOutlivesThePage)
{
    {
        const InputPage page = build(QStringLiteral("IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED"));
        QComboBox* combo = pageObject<CharacterSeparatedValuesTable>(page)->getSeparatorCombo();
        // Typing alone does not add the entry; the list is checked after a load has used it.
        combo->setEditText(QStringLiteral("|"));
        page.dataInput->setCapturedText("a|b");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        // Sorted by character code: comma, semicolon, the "<" of "<TAB>", then the bar. The new
        // entry stays the current one and so has index 3.
        EXPECT_EQ(items, (QStringList{",", ";", "<TAB>", "|"}));
        EXPECT_EQ(combo->currentIndex(), 3);
        // The page is deleted so that the list read next comes from the store, and the second page
        // has to start from there too.
        delete page.widget;
    }
    NameAttributeReader names;
    EXPECT_EQ(XmlListCodec::parseList<QString>(names, m_store->getString(CharacterSeparatedValuesTable::SEPARATOR_LIST_KEY)),
              (QStringList{",", ";", "<TAB>", "|"}));
    EXPECT_EQ(m_store->getInt(CharacterSeparatedValuesTable::SEPARATOR_INDEX_KEY), 3);
    {
        const InputPage page = build(QStringLiteral("IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED"));
        QComboBox* combo = pageObject<CharacterSeparatedValuesTable>(page)->getSeparatorCombo();
        EXPECT_EQ(combo->count(), 4);
        EXPECT_EQ(combo->currentText(), "|");

        // "," typed while another entry is selected adds a second ",".
        combo->setEditText(QStringLiteral(","));
        page.dataInput->setCapturedText("a,b");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        // The typed text is added without a search for an equal entry, so the comma appears twice
        // after sorting.
        EXPECT_EQ(items, (QStringList{",", ",", ";", "<TAB>", "|"}));
        EXPECT_EQ(combo->currentText(), ",");

        // Back to the three default entries in their own unsorted order, tab first, with index 0
        // current.
        page.widget->findChild<QPushButton*>(QStringLiteral("csvResetSeparators"))->click();
        delete page.widget;
    }
    const QString stored = m_store->getString(CharacterSeparatedValuesTable::SEPARATOR_LIST_KEY);
    EXPECT_EQ(XmlListCodec::parseList<QString>(names, stored), (QStringList{"<TAB>", ",", ";"}));
    // The raw text is checked as well, because the angle brackets must be escaped to sit in an XML
    // attribute and parsing the list would hide whether they were.
    EXPECT_TRUE(stored.contains(QStringLiteral("name=\"&lt;TAB&gt;\""))) << stored.toStdString();
    EXPECT_EQ(m_store->getInt(CharacterSeparatedValuesTable::SEPARATOR_INDEX_KEY), 0);

    // A stored list that cannot be read, and an index out of range, give the defaults.
    m_store->setValue(CharacterSeparatedValuesTable::SEPARATOR_LIST_KEY, QStringLiteral("<item><part"));
    // Far outside a list of three entries, so the page has to fall back to index 0.
    m_store->setValue(CharacterSeparatedValuesTable::SEPARATOR_INDEX_KEY, 7);
    // The broken values are stored before the page is built, since that is when it reads them.
    const InputPage page = build(QStringLiteral("IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED"));
    QComboBox* combo = pageObject<CharacterSeparatedValuesTable>(page)->getSeparatorCombo();
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(ListInputPagesTest, CsvFileLoadFillsTheTableAndACancelledDialogChangesNothing)
{
    // The reader refers to this variable, so changing it later changes what the next click on the
    // load button receives.
    QString next = QStringLiteral("Meier,Ring 1");
    CharacterSeparatedValuesTable::setFileReader([&next](QWidget*) { return next; });
    const InputPage page = build(QStringLiteral("IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED"));
    pageObject<CharacterSeparatedValuesTable>(page)->getSeparatorCombo()->setCurrentIndex(1);
    auto* load = page.widget->findChild<QPushButton*>(QStringLiteral("csvLoadFile"));
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("csvDataTable"));
    load->click();
    EXPECT_EQ(rowTexts(table, 0).mid(0, 2), (QStringList{"Meier", "Ring 1"}));
    // A null string is what the reader gives for a cancelled dialog.
    next = QString();
    load->click();
    // The row from the first load is still there: a cancel does not count as an empty text, which
    // would have cleared the table.
    EXPECT_EQ(table->rowCount(), 1);
    // The reader points at a local variable and the hook is static, so it must not outlive this
    // test.
    CharacterSeparatedValuesTable::setFileReader(nullptr);
}

TEST_F(ListInputPagesTest, ExhibitorListPageLoadsThePastedListAddress)
{
    LoopbackHttpServer server;
    // The links are relative and carry different ids. Each leads to one page, and each page gives
    // one row of the table.
    server.answer("/list", LoopbackHttpServer::response(
                               200, "OK", "text/html",
                               "<a href=\"/a/show_exhibitor_data.cgi?id=1\">1</a>\n<a href=\"/b/show_exhibitor_data.cgi?id=2\">2</a>"));
    // Registered without the query, and it answers requests that carry one, such as "?id=1". The
    // fields stand on separate lines within the table element; there are five, one more than the
    // columns shown.
    server.answer("/a/show_exhibitor_data.cgi",
                  LoopbackHttpServer::response(200, "OK", "text/html",
                                               "<table class=\"ext2_table\">Alpha GmbH\r\nWeg 1\r\n12345 Berlin\r\n030 1\r\nwww.alpha.example</table>"));
    server.answer("/b/show_exhibitor_data.cgi",
                  LoopbackHttpServer::response(200, "OK", "text/html", "<table class=\"ext2_table\">Beta AG\r\nGasse 2</table>"));
    const InputPage page = build(QStringLiteral("IMPORT_CPD_EXHIBITOR_LIST_ENABLED"));
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("klickTelTable"));
    ASSERT_NE(table, nullptr);
    table->setFocus();

    // Ctrl+Shift+V does nothing; Ctrl+V takes the clipboard as the list address.
    setClipboard(server.url("/list"));
    // No request must go out for this stroke, which the server's own list of requests shows.
    sendKey(table, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(server.requests().isEmpty());
    {
        ScopedDialogAnswers answers;
        // The list and both exhibitor pages have been fetched by the time this call returns, so
        // the rows can be checked directly.
        sendKey(table, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(answers.count(), 0);
    }
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(rowTexts(table, 0), (QStringList{"Alpha GmbH", "Weg 1", "12345 Berlin", "030 1"}));
    EXPECT_EQ(table->selectedItems().value(0)->row(), 0);
    EXPECT_TRUE(m_owner.parses.isEmpty()) << "the selection after a load parses nothing";

    sendKey(table, Qt::Key_Down);
    sendKey(table, Qt::Key_Up);
    // Differs from the KlickTel view, where moving the selection with an arrow key parses at once.
    EXPECT_TRUE(m_owner.parses.isEmpty()) << "arrow keys only move the selection";

    // Return and keypad Enter parse the selected row with all of its fields.
    sendKey(table, Qt::Key_Return);
    sendKey(table, Qt::Key_Enter, Qt::KeypadModifier);
    // Two equal entries, one for each key. The web address is among the fields although no column
    // shows it.
    EXPECT_EQ(m_owner.texts, (QStringList(2, "Alpha GmbH\r\nWeg 1\r\n12345 Berlin\r\n030 1\r\nwww.alpha.example")));
    pressRow(table, 1, Qt::RightButton);
    EXPECT_EQ(m_owner.texts.size(), 2) << "right-click only opens the menu";
    pressRow(table, 1, Qt::LeftButton);
    EXPECT_EQ(m_owner.texts.value(2), "Beta AG\r\nGasse 2");
    EXPECT_EQ(m_owner.parses, (QList<bool>{true, true, true}));

    // A blank clipboard sends no request and clears the table.
    const auto asked = server.requests().size();
    // Blanks and a newline only, so nothing is left to ask for. The request count must stay as it
    // was, while the two old rows disappear.
    setClipboard(QStringLiteral("  \n"));
    table->findChild<QAction*>(QStringLiteral("clipboardItem"))->trigger();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(server.requests().size(), asked);

    // A host nobody answers on: the error dialog with the failure.
    quint16 closedPort = 0;
    {
        // A server started and destroyed at once gives a port number on which nobody listens any
        // more.
        LoopbackHttpServer gone;
        closedPort = gone.port();
    }
    ScopedDialogAnswers answers;
    page.widget->findChild<KlickTelTablePage*>()->setText(QStringLiteral("http://127.0.0.1:%1/list").arg(closedPort));
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.requests().at(0).title, "ErrorDialog");
    // Only the fixed beginning is compared exactly. The reason after it comes from the network
    // layer, so it is searched for one word without regard to case.
    EXPECT_TRUE(answers.requests().at(0).text.startsWith("Error while loading Exhibitors\n\nReason:\n"));
    EXPECT_TRUE(answers.requests().at(0).text.contains("refused", Qt::CaseInsensitive)) << answers.requests().at(0).text.toStdString();
    EXPECT_EQ(table->rowCount(), 0);
}

TEST_F(ListInputPagesTest, ExhibitorListLongerThanTheTableIsCutWithTheUsualNotice)
{
    LoopbackHttpServer server;
    QByteArray list;
    // Five links more than the table can show. Different ids keep the addresses apart, so they
    // cannot be taken for one exhibitor listed many times.
    for (int i = 0; i < ListTableText::EXHIBITOR_TABLE_LIMIT + 5; ++i)
        list += "<a href=\"/show_exhibitor_data.cgi?id=" + QByteArray::number(i) + "\">x</a>";
    server.answer("/list", LoopbackHttpServer::response(200, "OK", "text/html", list));
    server.answer("/show_exhibitor_data.cgi",
                  LoopbackHttpServer::response(200, "OK", "text/html", "<table class=\"ext2_table\">Gleich GmbH</table>"));
    const InputPage page = build(QStringLiteral("IMPORT_CPD_EXHIBITOR_LIST_ENABLED"));
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("klickTelTable"));
    ASSERT_NE(table, nullptr);
    ScopedDialogAnswers answers;
    page.widget->findChild<KlickTelTablePage*>()->setText(server.url("/list"));
    EXPECT_EQ(table->rowCount(), ListTableText::EXHIBITOR_TABLE_LIMIT);
    // One request for the list and one for each row shown. At 250 rows that makes 251 requests for
    // 255 links, so the cut happens before the surplus pages are fetched.
    EXPECT_EQ(server.requests().size(), ListTableText::EXHIBITOR_TABLE_LIMIT + 1);
    ASSERT_EQ(answers.count(), 1);
    // A single notice of the information kind; the load counts as successful.
    EXPECT_EQ(answers.requests()[0].kind, QStringLiteral("information"));
}

TEST_F(ListInputPagesTest, CancelInTheProgressDialogShowsTheExhibitorsReadSoFar)
{
    LoopbackHttpServer server;
    server.answer("/list", LoopbackHttpServer::response(200, "OK", "text/html",
                                                        "<a href=\"/a/show_exhibitor_data.cgi\">1</a>\n"
                                                        "<a href=\"/b/show_exhibitor_data.cgi\">2</a>\n"
                                                        "<a href=\"/c/show_exhibitor_data.cgi\">3</a>"));
    server.answer("/a/show_exhibitor_data.cgi",
                  LoopbackHttpServer::response(200, "OK", "text/html", "<table class=\"ext2_table\">Alpha GmbH</table>"));
    // This page is asked for but never answered, which holds the load at the second exhibitor
    // until someone cancels.
    server.setSilent(QByteArray("/b/show_exhibitor_data.cgi"));
    const InputPage page = build(QStringLiteral("IMPORT_CPD_EXHIBITOR_LIST_ENABLED"));
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("klickTelTable"));

    // Once the second exhibitor page is asked for (and never answered), the
    // user presses Cancel.
    QTimer canceller;
    bool cancelled = false;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        // Three requests are the list, the first exhibitor and the silent second one. Cancelling
        // sooner could leave the table without its first row.
        if (cancelled || server.requests().size() < 3)
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(w);
            // The progress dialog is found among the top-level widgets by its type, and its one
            // push button is Cancel.
            if (dialog && dialog->isVisible() && dialog->findChild<QPushButton*>()) {
                dialog->findChild<QPushButton*>()->click();
                cancelled = true;
            }
        }
    });
    // Ticks only while events are handled, that is during the wait inside setText below.
    canceller.start(5);
    ScopedDialogAnswers answers;
    // Returns after the cancel, with the row read before it already in the table.
    page.widget->findChild<KlickTelTablePage*>()->setText(server.url("/list"));
    EXPECT_TRUE(cancelled);
    // Cancelling is no failure, so neither an error nor a notice appears.
    EXPECT_EQ(answers.count(), 0);
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), "Alpha GmbH");
    // The third link was never requested.
    EXPECT_EQ(server.requests().size(), 3) << "nothing after the cancel";
}

namespace {
// Wraps each body in the opening, version and closing lines of a card. A body has to end with its
// own line break, since the closing line is put directly behind it.
QString vcards(const QStringList& bodies)
{
    QString text;
    for (const QString& body : bodies)
        text += QStringLiteral("BEGIN:VCARD\r\nVERSION:2.1\r\n") + body + QStringLiteral("END:VCARD\r\n");
    return text;
}
} // namespace

TEST_F(ListInputPagesTest, VCardPageShowsOneRowPerCardAndHandsOnTheRecordUnparsed)
{
    const InputPage page = build(QStringLiteral("IMPORT_VCARD_ENABLED"));
    auto* view = pageObject<VCardInputView>(page);
    ASSERT_NE(view, nullptr);
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("vCardTable"));
    ASSERT_NE(table, nullptr);

    // The first card has a tab within the street, which the table shows as a blank. The second has
    // an empty name, so the first part of its organisation, "Acme GmbH", stands in the name
    // column.
    const QString two = vcards({"N:Berg;Anna\r\nADR:;;Ringweg\t1;Bonn;;53111;Deutschland\r\n",
                                "N:\r\nORG:Acme GmbH;Sales\r\n"});
    VCardInputView::setFileReader([&two](QWidget*) { return two; });
    page.widget->findChild<QPushButton*>(QStringLiteral("vCardLoadFile"))->click();
    // Taken out right after the click, because the function refers to a local text.
    VCardInputView::setFileReader({});
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(rowTexts(table, 0), (QStringList{"Anna Berg", "Ringweg 1", "Bonn", "Deutschland"}));
    EXPECT_EQ(rowTexts(table, 1), (QStringList{"Acme GmbH", "", "", ""}));

    // Another text replaces the rows; a card without a version is left out alone.
    view->setCapturedText(vcards({"N:Other\r\n"}));
    EXPECT_EQ(table->rowCount(), 1);
    // The second card lacks its version line. It is skipped and the good one beside it is still
    // shown.
    view->setCapturedText(vcards({"N:Good\r\n"}) + QStringLiteral("BEGIN:VCARD\r\nN:Bad\r\nEND:VCARD\r\n"));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(rowTexts(table, 0).value(0), QStringLiteral("Good"));

    // Ctrl+V, the Clipboard item and a drop load like a file.
    setClipboard(two);
    table->setFocus();
    sendKey(table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(table->rowCount(), 2);
    // Emptied before each further way of loading, so that two rows afterwards can only come from
    // that way.
    view->clear();
    QAction* item = nullptr;
    for (QAction* action : table->actions())
        if (action->objectName() == QLatin1String("clipboardItem"))
            item = action;
    // Checked before use, as the search leaves the pointer null if the table has no such item.
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(table->rowCount(), 2);
    view->clear();
    QMimeData data;
    data.setText(two);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &drop);
    EXPECT_EQ(table->rowCount(), 2);

    // Return hands the row's record to the main view as it is: no parse.
    table->selectRow(0);
    // The record goes to the owner through setModel, with no text and no parse request, because a
    // card is already split into its fields.
    EXPECT_TRUE(sendKey(table, Qt::Key_Enter, Qt::KeypadModifier));
    ASSERT_EQ(m_owner.models.size(), 1);
    EXPECT_EQ(m_owner.models[0]->getLast_Name(), QStringLiteral("Berg"));
    // The flag asks for an export after the record is taken over, like the one passed with a
    // parse.
    EXPECT_EQ(m_owner.modelExports, QList<bool>{true});
    EXPECT_TRUE(m_owner.parses.isEmpty());
    EXPECT_TRUE(m_owner.texts.isEmpty());
    pressRow(table, 1, Qt::RightButton);
    EXPECT_EQ(m_owner.models.size(), 1) << "a right-click only opens the menu";

    // The tip shows the record's address lines; a click on it selects its row.
    auto* tipper = table->findChild<CsvRowToolTip*>();
    ASSERT_NE(tipper, nullptr);
    hoverRow(table, 0);
    ASSERT_NE(tipper->tip(), nullptr);
    const QString tipText = tipper->tip()->findChild<QLabel*>()->text();
    EXPECT_TRUE(tipText.contains(QStringLiteral("Anna Berg"))) << tipText.toStdString();
    // Postal code and city come from separate parts of the card's address and are joined in one
    // line of the tip.
    EXPECT_TRUE(tipText.contains(QStringLiteral("53111 Bonn"))) << tipText.toStdString();
    // Cleared so that the selection checked next must come from the click on the tip.
    table->clearSelection();
    clickTip(tipper->tip());
    EXPECT_EQ(table->selectedItems().value(0)->row(), 0);
    // Selecting through the tip hands nothing on; the count is still the one from the Enter key.
    EXPECT_EQ(m_owner.models.size(), 1);

    // Clear empties the table and leaves the main view alone.
    view->clear();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(m_owner.models.size(), 1);
    EXPECT_TRUE(m_owner.texts.isEmpty());
}

namespace {
// Notes the thread each card is converted on.
class ThreadNotingHandler : public VCardPropertyHandler {
public:
    // Runs on the converting thread. The list has no lock, so it may be read only once the load
    // has returned.
    void handle(const VersitProperty&, AddressVO&) const override { threads.append(QThread::currentThread()); }
    // Mutable because handle is const in the interface, yet has to note the thread.
    mutable QList<QThread*> threads;
};
} // namespace

TEST_F(ListInputPagesTest, VCardTextIsReadOffTheGuiThreadUnderTheProgressWindow)
{
    const InputPage page = build(QStringLiteral("IMPORT_VCARD_ENABLED"));
    auto* view = pageObject<VCardInputView>(page);
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("vCardTable"));
    ASSERT_NE(table, nullptr);
    auto noting = std::make_shared<ThreadNotingHandler>();
    // Registered for a property that only this test's cards contain. The registry is shared by the
    // process, so the handler is removed again after the load.
    VCardTokenRegistry::getInstance().putHandler(QStringLiteral("X-KARVEX-TEST"), noting);
    // A name of 200,000 parts, as a hostile card would hold.
    QString names;
    // No comma before the first part, so the list holds exactly 200,000 parts and no empty one.
    for (int i = 0; i < 200000; ++i)
        names += i ? QStringLiteral(",x") : QStringLiteral("x");
    QElapsedTimer clock;
    clock.start();
    ScopedDialogAnswers answers;
    // Each card carries the test property once, so the handler is called once for each card. The
    // long list stands in the third part of the name, behind last and first name.
    view->setCapturedText(vcards({"N:Lang;Anna;" + names + ";;\r\nX-KARVEX-TEST:1\r\n", "N:Kurz;Paul\r\nX-KARVEX-TEST:2\r\n"}));
    VCardTokenRegistry::getInstance().removeHandler(QStringLiteral("X-KARVEX-TEST"));
    // A generous bound that fails only when the time grows out of proportion to the number of
    // parts.
    EXPECT_LT(clock.elapsed(), 10000);
    // Makes sure the handler ran for both cards; with an empty list the loop below would check
    // nothing.
    ASSERT_EQ(noting->threads.size(), 2);
    for (QThread* thread : noting->threads)
        EXPECT_NE(thread, QApplication::instance()->thread());
    // The oversized name costs neither its own card a row nor the card after it.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(rowTexts(table, 0).value(0), QStringLiteral("Anna")) << "the name past all bounds is left out";
    EXPECT_EQ(rowTexts(table, 1).value(0), QStringLiteral("Paul Kurz"));
    EXPECT_EQ(answers.count(), 0);
}

TEST_F(ListInputPagesTest, VCardRowsAreHandedOnByALeftClickAndByReturn)
{
    const InputPage page = build(QStringLiteral("IMPORT_VCARD_ENABLED"));
    auto* view = pageObject<VCardInputView>(page);
    auto* table = page.widget->findChild<QTableWidget*>(QStringLiteral("vCardTable"));
    ASSERT_NE(table, nullptr);
    view->setCapturedText(vcards({"N:Berg;Anna\r\n", "N:Kern;Paul\r\n"}));
    ASSERT_EQ(table->rowCount(), 2);

    // Run in order, each from the selection the step before left. The Up key moves from row 1 to
    // row 0 without handing anything on, so the Return after it delivers "Berg" and no longer
    // "Kern".
    struct Step {
        const char* name;
        std::function<void()> act;
        QString handedOn; // last name of the record handed on, null for none
    } steps[] = {
        {"a left click on the second row", [&] { pressRow(table, 1, Qt::LeftButton); }, "Kern"},
        {"a left click on the row already selected", [&] { pressRow(table, 1, Qt::LeftButton); }, "Kern"},
        {"plain Return", [&] { EXPECT_TRUE(sendKey(table, Qt::Key_Return)); }, "Kern"},
        {"an arrow key only moves", [&] { sendKey(table, Qt::Key_Up); }, QString()},
        {"Return on the row moved to", [&] { EXPECT_TRUE(sendKey(table, Qt::Key_Return)); }, "Berg"},
        {"a middle click", [&] { pressRow(table, 1, Qt::MiddleButton); }, QString()},
    };
    for (const Step& step : steps) {
        const qsizetype before = m_owner.models.size();
        step.act();
        // Demands exactly one new record, or none where the name is null, so a click that also
        // changes the selection may not count twice.
        ASSERT_EQ(m_owner.models.size(), before + (step.handedOn.isNull() ? 0 : 1)) << step.name;
        // Without a record handed on there is nothing to compare, and last would only show one
        // from an earlier step.
        if (!step.handedOn.isNull()) {
            EXPECT_EQ(m_owner.models.last()->getLast_Name(), step.handedOn) << step.name;
        }
    }
    EXPECT_TRUE(m_owner.parses.isEmpty()) << "the records go on as they are";
}
