/*
 * Drives the main window, its shell and its address view through widgets and direct calls, then
 * checks field texts, stored preferences and widget state. All tests but the locale one share a
 * fixture that owns the window, the plugin whose store holds the settings, and a log written by
 * the fake engines, so a test can tell how often a parse ran and with which text. The engine
 * factory has to be set before a shell is built, and so do settings that a view reads while it is
 * being filled. Closing a shell, making one ahead and handling captured text finish in the event
 * loop, so those tests pump events or wait before they look.
 */
#include "ShellTestSupport.h"
#include "TestSupport.h"
#include "WaitUntil.h"

#include "addressparser/AddressParser.h"
#include "addressparser/AppConstants.h"
#include "addressparser/LanguageSettings.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/SeparatorList.h"
#include "addressparser/ShellContributions.h"
#include "addressparser/SideTrayArea.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/input/GridTable.h"
#include "addressparser/input/InputRecordList.h"
#include "util/XmlListCodec.h"
#include "viewutils/DebugConsole.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ImageTextButton.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// The form and the record use the same long key, so k("City") gives "AddressVO_City" for both
// view->field() and record->setField(). The argument is read as Latin-1, so plain ASCII names are
// expected.
QString k(const char* field)
{
    return QStringLiteral("AddressVO_") + QString::fromLatin1(field);
}

// GoogleTest builds a new fixture object for each test, so run counts and logged inputs in m_log
// don't carry over from one test to the next.
class MainViewTest : public ::testing::Test {
protected:
    // No shell exists after this step. That lets a test still change settings or the engine
    // factory before the first show, on top of the defaults written here.
    void SetUp() override
    {
        m_window = std::make_unique<MainWindow>(&m_plugin);
        m_window->putDefaults();
    }
    // The window is destroyed while the plugin it points to is still alive, and events still
    // queued are handled before the next test starts. Resetting twice does no harm, so a test may
    // drop the window itself.
    void TearDown() override
    {
        m_window.reset();
        QCoreApplication::processEvents();
    }

    /// A shell whose view parses with a fake engine.
    AddressParser* openWithFake(FakeEngine::Fill fill = {})
    {
        // The lambda takes its own copy of the shared pointer instead of capturing this, so each
        // engine it makes keeps the log alive and writes to the same one. The factory must be in
        // place before show(), because the returned view comes from the shell built there.
        auto log = m_log;
        m_window->setParseEngineFactory([log, fill]() { return std::make_unique<FakeEngine>(log, fill); });
        m_window->show();
        return m_window->getView();
    }
    AddressParser* openWithParser()
    {
        // An empty factory takes the place of the fake one, so the view parses with its regular
        // engine. Nothing is then written to m_log, and tests that use this way in check the form
        // instead.
        m_window->setParseEngineFactory({});
        m_window->show();
        return m_window->getView();
    }
    // Reads what the form displays, not what a record holds. The field pointer is used without a
    // check, so the name must be one the form really has.
    QString text(AddressParser* view, const char* field) { return view->field(k(field))->text(); }
    /// The two ways to one command: its menu item and its button in the input area.
    QList<std::function<void()>> itemAndButton(const char* item, const char* button)
    {
        // Needs an open shell, so call it after one of the open methods.
        MainShell* shell = m_window->getShell();
        QAction* action = shell->findChild<QAction*>(QString::fromLatin1(item));
        auto* widget = shell->findChild<ImageTextButton*>(QString::fromLatin1(button));
        // An empty list tells the caller that one of the two wasn't found. Callers assert a size
        // of 2 first, since a loop over an empty list would pass without testing anything.
        if (!action || !widget)
            return {};
        // Both lambdas hold plain pointers to children of the current shell and must not be called
        // once that shell is closed. The button's signal is emitted directly, so no mouse event is
        // involved, whereas trigger() does nothing on a disabled action.
        return {[action]() { action->trigger(); }, [widget]() { emit widget->clicked(); }};
    }

    // Members are destroyed in reverse order, so the window goes before the plugin whose address
    // it holds, and the working directory goes after both. Keep that order when adding members.
    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<MainWindow> m_window;
    std::shared_ptr<FakeEngineLog> m_log = std::make_shared<FakeEngineLog>();
};

TEST_F(MainViewTest, ShellHasTitleSizeAndDefaultParserLabel)
{
    AddressParser* view = openWithFake();
    MainShell* shell = m_window->getShell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->windowTitle(),
              QStringLiteral("Karvelo LiteLine  spot it - take it - keep it (Version 2.4.5 - Build: 20100317-1936)"));
    // The test sets no size beforehand, so this is what a shell gets without one, and it lies
    // above the minimum checked next.
    EXPECT_EQ(shell->size(), QSize(700, 700));
    EXPECT_EQ(shell->minimumSize(), QSize(650, 250));
    // The label is built as variant, a bar, then schema. With default settings that means the
    // German variant and automatic schema choice.
    EXPECT_EQ(view->parserModeLabel()->text(), QStringLiteral("GER|AUTO-Schema"));
    // The view brings its debug console, switched off and without a window.
    ASSERT_NE(view->getDebugConsole(), nullptr);
    EXPECT_FALSE(view->getDebugConsole()->isEnabled());
    EXPECT_TRUE(view->getDebugConsole()->isWindowClosed());
}

TEST_F(MainViewTest, ParserLabelFollowsVariantAndSchema)
{
    struct Case {
        const char* international;
        const char* schema;
        const char* label;
        // Only the end of the tool tip is compared, so the wording in front of the schema can
        // change without touching this table.
        const char* tipEnd;
    } cases[] = {{"true", "US_SCHEMA", "INT|US-Schema", " | US-Schema"},
                 {"false", "DE_SCHEMA", "GER|DE-Schema", " | DE-Schema"},
                 {"true", "OTHER", "INT|AUTO-Schema", " | AUTO-Schema"}};
    AddressParser* view = openWithFake();
    for (const Case& c : cases) {
        // The third case stores a schema name that is neither US_SCHEMA nor DE_SCHEMA, and the
        // label is expected to fall back to AUTO-Schema instead of showing the stored name.
        m_plugin.store().setValue(QStringLiteral("parser.international.active"), QString::fromLatin1(c.international));
        m_plugin.store().setValue(QStringLiteral("parser.address_schema"), QString::fromLatin1(c.schema));
        // The values were written straight to the store, so the test asks for the refresh itself.
        // This call has to bring the label, the tool tip and both menu items in line.
        view->updateParserLabel();
        EXPECT_EQ(view->parserModeLabel()->text(), QString::fromLatin1(c.label));
        EXPECT_TRUE(view->parserModeLabel()->toolTip().endsWith(QString::fromLatin1(c.tipEnd)));
        // Wrapping the text in QByteArray compares the characters. A bare == between two const
        // char pointers would compare addresses.
        EXPECT_EQ(view->internationalParserItem()->isChecked(), QByteArray(c.international) == "true");
        EXPECT_EQ(view->germanParserItem()->isChecked(), QByteArray(c.international) != "true");
    }
}

TEST_F(MainViewTest, GermanSignatureFillsTheThreeGroups)
{
    // Stands in for the user's answers to dialogs and counts the requests. The zero count checked
    // after the parse means that this signature goes through without a question.
    ScopedDialogAnswers answers;
    AddressParser* view = openWithParser();
    const QString signature = QStringLiteral(
        "Mit freundlichen Grüßen\n"
        "Hans Meier\n"
        "Meier Maschinenbau GmbH\n"
        "Hauptstraße 12\n"
        "80331 München\n"
        "Deutschland\n"
        "Tel.: +49 89 1234567\n"
        "Fax: +49 89 1234568\n"
        "E-Mail: hans.meier@meier-maschinenbau.de\n"
        "www.meier-maschinenbau.de");
    view->setInputText(signature, true);
    view->parseInput(false);
    EXPECT_EQ(answers.count(), 0);
    EXPECT_EQ(text(view, "First_Name"), QStringLiteral("Hans"));
    EXPECT_EQ(text(view, "Last_Name"), QStringLiteral("Meier"));
    EXPECT_EQ(text(view, "Company"), QStringLiteral("Meier Maschinenbau GmbH"));
    // One input line feeds two fields here: "Hauptstraße 12" is split into street and house
    // number, and "80331 München" into postal code and city.
    EXPECT_EQ(text(view, "street1"), QStringLiteral("Hauptstraße"));
    EXPECT_EQ(text(view, "street1HouseNumber"), QStringLiteral("12"));
    EXPECT_EQ(text(view, "Zip"), QStringLiteral("80331"));
    EXPECT_EQ(text(view, "City"), QStringLiteral("München"));
    // Country, phone and fax are only required to be filled, so their exact notation isn't fixed
    // by this test.
    EXPECT_FALSE(text(view, "Country").isEmpty());
    EXPECT_FALSE(text(view, "Phone").isEmpty());
    EXPECT_FALSE(text(view, "Fax").isEmpty());
    EXPECT_EQ(text(view, "Email"), QStringLiteral("hans.meier@meier-maschinenbau.de"));
    EXPECT_TRUE(text(view, "Web_Site").contains(QStringLiteral("meier-maschinenbau.de")));

    // For a person to look at the form.
    const QString outDir = QStringLiteral(KARVEX_TEST_OUTPUT_DIR);
    // QImage::save doesn't create directories, so the path is made first. mkpath also succeeds
    // when the directory already exists, which keeps repeated runs working.
    QDir().mkpath(outDir);
    const QImage shot = m_window->getShell()->grab().toImage();
    EXPECT_TRUE(shot.save(outDir + QStringLiteral("/main_view_german_signature.png")));
}

TEST_F(MainViewTest, UnrecognisedLineIsMarkedRedOnceAtItsFirstOccurrence)
{
    AddressParser* view = openWithFake([](AddressVO& record) {
        // The fake engine reports three lines with a number each: 0 for the two lines counted as
        // undefined below, 1 for the recognised one. The texts match the input lines, as the view
        // has to find them there.
        record.setTextLines(std::make_shared<FixedLines>(QList<QPair<QString, int>>{
            {QStringLiteral("Hello"), 0}, {QStringLiteral("Anna Berg"), 1}, {QStringLiteral("Hello"), 0}}));
    });
    view->setInputText(QStringLiteral("Hello\nAnna Berg\nHello"), true);
    view->parseInput(false);
    const QList<StyleRange> ranges = view->getDataInput()->styleRanges();
    ASSERT_EQ(ranges.size(), 2); // one per undefined line, both at the first "Hello"
    // The input has "Hello" at offset 0 and again at offset 16 (6 characters with the first line
    // break, then 10 for the second line). Both ranges still start at 0 with length 5, so the
    // second occurrence stays unmarked.
    for (const StyleRange& range : ranges) {
        EXPECT_EQ(range.start, 0);
        EXPECT_EQ(range.length, 5);
        EXPECT_EQ(range.foreground, QColor(Qt::red));
    }
    // The editor draws its marks from extra selections, so this checks that the ranges reach the
    // widget, one selection per range.
    EXPECT_EQ(view->getDataInput()->rawInput()->extraSelections().size(), 2);
}

TEST_F(MainViewTest, ReadFormKeepsTheFieldsTheFormDoesNotShow)
{
    // The fill sets two fields that the test later edits or relies on in the form, and three
    // values (country code and the two register numbers) that can only come back from the parsed
    // record.
    AddressParser* view = openWithFake([](AddressVO& record) {
        record.setField(QStringLiteral("Berg"), k("Last_Name"));
        record.setField(QStringLiteral("Germany"), k("Country"));
        record.setField(QStringLiteral("DE"), k("CountryISO"));
        record.setField(QStringLiteral("DE123456789"), k("UST_NR"));
        record.setField(QStringLiteral("HRB 1234"), k("HandelsRegisterNr"));
    });
    view->setInputText(QStringLiteral("Anna Berg"), true);
    view->parseInput(false);
    // The blanks around the name check that readForm trims what the user typed.
    view->field(k("First_Name"))->setText(QStringLiteral("  Anna "));
    // After a parse, the result combines the form's texts with the parsed record: shown fields
    // come from the widgets, the others are carried over. Losing the second half would drop data
    // the user never saw.
    std::shared_ptr<AddressVO> record = view->readForm();
    EXPECT_EQ(record->getFirst_Name(), QStringLiteral("Anna"));
    EXPECT_EQ(record->getCountryISO(), QStringLiteral("DE"));
    EXPECT_EQ(record->getField(k("UST_NR")), QStringLiteral("DE123456789"));
    EXPECT_EQ(record->getField(k("HandelsRegisterNr")), QStringLiteral("HRB 1234"));
    EXPECT_EQ(record->getInputText(), QStringLiteral("Anna Berg"));
    EXPECT_TRUE(record->getStreet1().isNull()); // an empty field reads back as absent

    // A country the user renamed brings its own code, or none.
    view->field(k("Country"))->setText(QStringLiteral("Atlantis"));
    // Only the code that belongs to the country is dropped. Keeping "DE" next to a different
    // country name would make the record contradict itself, while the register number has nothing
    // to do with the rename and stays.
    record = view->readForm();
    EXPECT_TRUE(record->getCountryISO().isNull());
    EXPECT_EQ(record->getField(k("UST_NR")), QStringLiteral("DE123456789"));
}

TEST_F(MainViewTest, ReadFormWithoutParseHoldsFormAndInput)
{
    AddressParser* view = openWithFake();
    // No parse has run, so there is no earlier record to carry fields over from. The result has to
    // be built from the form and the input area alone, and the country code stays null.
    view->setInputText(QStringLiteral("raw"), true);
    view->field(k("City"))->setText(QStringLiteral("Bonn"));
    std::shared_ptr<AddressVO> record = view->readForm();
    EXPECT_EQ(record->getCity(), QStringLiteral("Bonn"));
    EXPECT_EQ(record->getRawInputText(), QStringLiteral("raw"));
    EXPECT_TRUE(record->getCountryISO().isNull());
}

TEST_F(MainViewTest, InputIsCutAt4000Characters)
{
    AddressParser* view = openWithFake();
    // The limit is tested from both sides: 4001 characters lose exactly one, while 4000 are kept
    // whole.
    view->setInputText(QString(4001, QLatin1Char('x')), true);
    EXPECT_EQ(view->getDataInput()->getText().size(), 4000);
    view->setInputText(QString(4000, QLatin1Char('y')), true);
    EXPECT_EQ(view->getDataInput()->getText(), QString(4000, QLatin1Char('y')));
    view->setInputText(QString(), true);
    // A null text empties the input. QString treats null and empty as equal in this comparison, so
    // the check is just that no text is left.
    EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral(""));
}

TEST_F(MainViewTest, TwoRecordsShowTheGridAndChoosingOneShowsIt)
{
    // The fake writes a last name that neither record contains, and it leaves the first name
    // alone. That makes the result of a parse easy to tell from a record that was merely shown.
    AddressParser* view = openWithFake([](AddressVO& record) {
        record.setField(QStringLiteral("Parsed"), k("Last_Name"));
    });
    auto input = std::make_shared<InputRecordList>();
    auto parsed = std::make_shared<AddressVO>();
    parsed->setField(QStringLiteral("Anna"), k("First_Name"));
    parsed->setField(QStringLiteral("Berg"), k("Last_Name"));
    parsed->setField(QStringLiteral("Bonn"), k("City"));
    // This record has its fields filled and the flag set, and choosing it below runs no engine.
    // The second record has only raw text, and choosing it does.
    parsed->setSuppressionFlag(true);
    auto raw = std::make_shared<AddressVO>();
    raw->setRawInputText(QStringLiteral("Otto Kurz\nRingweg 1"));
    input->records = {parsed, raw};
    view->acceptInput(input);
    EXPECT_EQ(m_log->runs, 0); // two records only rebuild the area

    GridTable* grid = view->getDataInput()->gridTable();
    ASSERT_NE(grid, nullptr);
    QTableWidget* table = grid->table();
    ASSERT_EQ(table->rowCount(), 2);
    // A record with names is listed as first and last name. One with only raw text is listed by
    // its lines, joined with a comma and a blank.
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Otto Kurz, Ringweg 1"));

    // Selecting a row is what chooses a record, and its fields are expected in the form as soon as
    // the call returns.
    table->selectRow(0);
    EXPECT_EQ(text(view, "First_Name"), QStringLiteral("Anna"));
    EXPECT_EQ(text(view, "City"), QStringLiteral("Bonn"));
    EXPECT_EQ(m_log->runs, 0);

    // An unparsed record is parsed while the grid stays.
    table->selectRow(1);
    EXPECT_EQ(m_log->runs, 1);
    // The engine gets the raw text with its line break, not the one-line caption displayed in the
    // grid.
    EXPECT_EQ(m_log->inputs.value(0), QStringLiteral("Otto Kurz\nRingweg 1"));
    // The same grid object must survive the parse. The table pointer taken above is used in the
    // steps that follow and would dangle if the grid were rebuilt.
    EXPECT_EQ(view->getDataInput()->gridTable(), grid);
    EXPECT_FALSE(view->getDataInput()->isBusy());

    // A left click on the row already selected chooses it again (and so
    // parses it again); another button does not.
    const auto press = [table](int row, Qt::MouseButton button) {
        // Item views receive their mouse events on the viewport, so the position is worked out in
        // viewport coordinates, from the middle of the row's first cell.
        const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
        // The press lists the button as held, the release lists none, as with a real mouse.
        // sendEvent delivers at once, so the run count can be checked right after each call.
        QMouseEvent down(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, table->viewport()->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &up);
    };
    // The next click only counts as a repeated choice if this row is already the current one. With
    // another row current, it would test a plain selection change instead.
    ASSERT_EQ(table->currentRow(), 1);
    press(1, Qt::LeftButton);
    EXPECT_EQ(m_log->runs, 2);
    press(1, Qt::MiddleButton);
    EXPECT_EQ(m_log->runs, 2);
    // A click on another row chooses that one, once.
    press(0, Qt::LeftButton);
    EXPECT_EQ(m_log->runs, 2);
    // The fake fills only the last name, so this first name has to come from the first record and
    // not from the parses of the second.
    EXPECT_EQ(text(view, "First_Name"), QStringLiteral("Anna"));
}

TEST_F(MainViewTest, SeparatorListRoundTrip)
{
    PreferenceStore& store = m_plugin.store();
    struct Case {
        QStringList stored;
        QStringList items;
    } cases[] = {
        {{",", ";"}, {"<AUTO>", "<OFF>", ",", ";"}},
        {{}, SeparatorList::defaultNames()},
        {{";", ";", "<OFF>"}, {"<AUTO>", ";", "<OFF>"}},
    };
    // An empty list is stored as an empty string instead of XML without entries, and it brings the
    // default names. In the first case both special entries are missing and are put in front,
    // giving four items from two. In the third the repeated ";" is reduced to one, the missing
    // "<AUTO>" goes to the front, and the "<OFF>" already present keeps its place at the end.
    for (const Case& c : cases) {
        store.setValue(QStringLiteral("address_separators"), c.stored.isEmpty() ? QString() : XmlListCodec::toNameListXml(c.stored));
        EXPECT_EQ(SeparatorList::itemsFromXml(store.getString(QStringLiteral("address_separators"))), c.items);
    }
    QStringList sixty;
    for (int i = 0; i < 60; ++i)
        sixty.append(QString::number(i));
    // Sixty different stored entries are cut to 50, so a long stored list can't grow the combo box
    // without limit.
    EXPECT_EQ(SeparatorList::itemsFromStored(sixty).size(), 50);
    EXPECT_EQ(SeparatorList::visibleItemCount(7), 0);
    EXPECT_EQ(SeparatorList::visibleItemCount(10), 8);

    // The widgets: empty setting gives the defaults; ";" chosen survives the next start.
    store.setValue(QStringLiteral("address_separators"), QString());
    // The loop above left its last case in the store. The setting is emptied before the view is
    // opened, because the combo box is filled from it at that time.
    AddressParser* view = openWithFake();
    QComboBox* combo = view->separatorCombo();
    EXPECT_EQ(combo->count(), 7);
    combo->setCurrentIndex(combo->findText(QStringLiteral(";")));
    // Closing writes the separators back. The chosen one is expected at the head of the stored
    // list, and that is how the next start finds it again.
    m_window->closeShell();
    QCoreApplication::processEvents();
    EXPECT_EQ(XmlListCodec::parseNameList(store.getString(QStringLiteral("address_separators"))).first(), QStringLiteral(";"));
    m_window->show();
    // The view is fetched anew, since view and combo belong to the shell that was closed.
    EXPECT_EQ(m_window->getView()->selectedSeparator(), QStringLiteral(";"));
}

TEST_F(MainViewTest, TypedSeparatorBecomesFirstEntryAndStaysSelected)
{
    AddressParser* view = openWithFake();
    QComboBox* combo = view->separatorCombo();
    // setEditText changes only the text in the edit line and leaves the current index alone. The
    // index by itself therefore doesn't tell what is selected, and selectedSeparator has to take
    // the text into account.
    combo->setEditText(QStringLiteral("#"));
    EXPECT_TRUE(view->selectedSeparator().isNull()); // typing keeps the old index, but selects nothing
    // The parse is what turns typed text into an entry: it is stored as the separator in use,
    // inserted at position 0 of the combo box and of the stored list, and selected there.
    view->parseInput(false);
    EXPECT_EQ(m_plugin.store().getString(QStringLiteral("parser.part_separator")), QStringLiteral("#"));
    EXPECT_EQ(combo->itemText(0), QStringLiteral("#"));
    EXPECT_EQ(XmlListCodec::parseNameList(m_plugin.store().getString(QStringLiteral("address_separators"))).first(),
              QStringLiteral("#"));
    EXPECT_EQ(m_plugin.store().getInt(QStringLiteral("address_separators_index")), 0);

    // Nothing selected is stored as -1 and selects nothing at the next start.
    combo->setCurrentIndex(-1);
    combo->setEditText(QStringLiteral(""));
    view->saveSeparatorSettings();
    EXPECT_EQ(m_plugin.store().getInt(QStringLiteral("address_separators_index")), -1);
    // Refills the combo box from the store, which stands for the next start without closing the
    // shell. The stored -1 must not be turned into the first entry.
    view->fillSeparatorCombo();
    EXPECT_TRUE(view->selectedSeparator().isNull());
}

TEST_F(MainViewTest, ViewStateIsSavedOnceForOneShell)
{
    AddressParser* view = openWithFake();
    view->flatTableBox()->setChecked(true);
    // The first save writes the ticked box as true and is meant to be the only one for this shell.
    view->saveViewState();
    EXPECT_TRUE(m_plugin.store().getBoolean(QStringLiteral("address_flat_table")));
    // The store is set to the opposite of the box, which is still ticked. A second save at the
    // close would write true again, so false at the end proves that none happened.
    m_plugin.store().setValue(QStringLiteral("address_flat_table"), false);
    m_window->closeShell(); // the handler was removed by the first save
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_plugin.store().getBoolean(QStringLiteral("address_flat_table")));
}

TEST_F(MainViewTest, TrayClickParsesOnlyACapturedText)
{
    m_plugin.store().setValue(QStringLiteral("export.minimize_application_after_start"), true);
    QGuiApplication::clipboard()->setText(QStringLiteral(""));
    auto log = m_log;
    // The factory is set by hand because openWithFake would show the window, and here the first
    // tray click has to build it.
    m_window->setParseEngineFactory([log]() { return std::make_unique<FakeEngine>(log, FakeEngine::Fill()); });
    {
        // The inner block ends this object's life before the second half, where a text is present
        // and no dialog is expected.
        ScopedDialogAnswers answers;
        m_window->trayIconClicked();
        ASSERT_NE(m_window->getShell(), nullptr); // the click built the window
        EXPECT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests().value(0).kind, QStringLiteral("clipboardEmpty"));
        EXPECT_EQ(m_log->runs, 0);
        // Choosing the show entry afterwards must not start a parse either, although the shell now
        // exists.
        m_window->trayShowSelected();
        EXPECT_EQ(m_log->runs, 0);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("  Anna Berg\n"));
    m_window->trayIconClicked();
    EXPECT_EQ(m_log->runs, 1);
    // The captured text reaches the engine without its leading blanks and trailing line break.
    EXPECT_EQ(m_log->inputs.value(0), QStringLiteral("Anna Berg"));
}

// The shells of this program that exist but are not on screen.
QList<MainShell*> hiddenShells()
{
    QList<MainShell*> shells;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The cast leaves out other top-level widgets, such as menus or dialogs. A shell that was
        // closed but not yet deleted would still be listed, so callers have to flush deferred
        // deletes first.
        if (auto* shell = qobject_cast<MainShell*>(widget); shell && !shell->isVisible())
            shells.append(shell);
    }
    return shells;
}

// Where each named widget of a shell sits, inside its parent.
QMap<QString, QRect> namedGeometries(const MainShell& shell)
{
    QMap<QString, QRect> geometries;
    for (const QWidget* widget : shell.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would be visible if the shell were, so the result
        // doesn't depend on the shell being on screen. Unnamed widgets are skipped, and when
        // several share a name the map keeps only the last one.
        if (!widget->objectName().isEmpty() && widget->isVisibleTo(&shell))
            geometries.insert(widget->objectName(), widget->geometry());
    }
    return geometries;
}

TEST_F(MainViewTest, AShellMadeAheadWaitsUnseenAndTheShowTakesItAsBuiltThere)
{
    // The start-up pages are due: they count as seen only once on screen.
    for (const QString& prefix : {WelcomeDialog::SHOWN_PREFIX, FirstStepsDialogTray::SHOWN_PREFIX, VideosTray::SHOWN_PREFIX})
        m_plugin.store().setValue(StartupTrayPage::shownKey(prefix), false);
    auto log = m_log;
    // The factory goes in before the request, as the shell made ahead is later used as it is and
    // not built again.
    m_window->setParseEngineFactory([log]() { return std::make_unique<FakeEngine>(log, FakeEngine::Fill()); });
    m_window->prepareShellLater();
    // The request only schedules the work, and the shell is made while events are handled. An
    // assert is used because everything after this needs the prepared shell.
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_window->isShellPrepared(); }, 10000));
    // To callers the window still looks closed: the waiting shell isn't handed out until it is
    // shown, so the test has to find it among the application's top-level widgets.
    EXPECT_EQ(m_window->getShell(), nullptr);
    EXPECT_EQ(m_window->getView(), nullptr);
    const QList<MainShell*> made = hiddenShells();
    ASSERT_EQ(made.size(), 1);
    // A QPointer turns null when the shell is deleted, so the later comparison can't match a stale
    // address by chance.
    const QPointer<MainShell> ahead(made.first());
    // Nobody finds the hidden one by the title of the main window.
    EXPECT_TRUE(ahead->windowTitle().isEmpty());
    m_window->prepareShellLater(); // a second request while one waits makes nothing
    QCoreApplication::processEvents();
    for (const QString& prefix : {WelcomeDialog::SHOWN_PREFIX, FirstStepsDialogTray::SHOWN_PREFIX, VideosTray::SHOWN_PREFIX})
        EXPECT_FALSE(m_plugin.store().getBoolean(StartupTrayPage::shownKey(prefix))) << prefix.toStdString();

    m_window->showText(QStringLiteral("Anna Berg"), true);
    // The show must take the waiting shell and not build a second one, hence the comparison of the
    // two pointers.
    ASSERT_EQ(m_window->getShell(), ahead.data());
    EXPECT_TRUE(ahead->isVisible());
    EXPECT_EQ(ahead->windowTitle(), AppConstants::shellTitle());
    // The whole list is compared, so this also proves that the text was parsed exactly once.
    EXPECT_EQ(m_log->inputs, QStringList{QStringLiteral("Anna Berg")});
    // The start-up pages open some time after the show, so the test waits until the side area
    // holds a tray. Only then may the stored flags have changed to true.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !m_window->getView()->getSideTrayArea()->hasNoTray(); }, 5000));
    for (const QString& prefix : {WelcomeDialog::SHOWN_PREFIX, FirstStepsDialogTray::SHOWN_PREFIX, VideosTray::SHOWN_PREFIX})
        EXPECT_TRUE(m_plugin.store().getBoolean(StartupTrayPage::shownKey(prefix))) << prefix.toStdString();
    EXPECT_TRUE(hiddenShells().isEmpty()) << "nothing is made ahead while a shell is up";
}

TEST_F(MainViewTest, AfterACloseTheNextShellIsMadeAheadWhereTheLastOneWas)
{
    openWithFake();
    MainShell* first = m_window->getShell();
    // A size other than the default 700 by 700, so the later checks can't pass with a shell that
    // ignored where the last one was.
    first->resize(760, 640);
    QCoreApplication::processEvents();
    // The positions have to be read before the close, as the shell is deleted after it. The events
    // handled just before let the layout settle at the new size.
    const QMap<QString, QRect> built = namedGeometries(*first);
    m_window->closeShell();
    // processEvents doesn't carry out deleteLater from here, so the deferred deletes are sent
    // explicitly. Otherwise the closed shell would still exist, and hiddenShells could return it
    // in place of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_window->isShellPrepared(); }, 10000));
    // value(0) gives null for an empty list, and the assert that follows catches that before the
    // pointer is used.
    const QPointer<MainShell> ahead(hiddenShells().value(0));
    ASSERT_FALSE(ahead.isNull());
    EXPECT_EQ(ahead->size(), QSize(760, 640));
    m_window->show();
    EXPECT_EQ(m_window->getShell(), ahead.data());
    EXPECT_EQ(ahead->size(), QSize(760, 640));
    // Laid out as the shell built at its show: the same widgets in the same places.
    QCoreApplication::processEvents();
    // Compares names and rectangles of all collected widgets at once, so a widget that is missing,
    // added or moved in the prepared shell makes the test fail.
    EXPECT_EQ(namedGeometries(*ahead), built);

    // One made ahead and never shown goes with the window.
    m_window->closeShell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_window->isShellPrepared(); }, 10000));
    const QPointer<MainShell> unused(hiddenShells().value(0));
    ASSERT_FALSE(unused.isNull());
    // The window is dropped early on purpose, and the check follows without handling events. The
    // unused shell must therefore be deleted by the window's own destruction, not later by the
    // event loop.
    m_window.reset();
    EXPECT_TRUE(unused.isNull());
}

TEST_F(MainViewTest, OnlyTheLaterOfTwoHotKeyTextsIsParsed)
{
    openWithFake();
    // A text of blanks only counts as nothing captured and must not show up in the log.
    m_window->onCapturedText(QStringLiteral("app"), QStringLiteral("   "));
    m_window->onCapturedText(QStringLiteral("app"), QStringLiteral(" first "));
    // All three calls come before any event is handled, so this text replaces the one still
    // waiting. It is logged once, with its outer blanks removed.
    m_window->onCapturedText(QStringLiteral("app"), QStringLiteral(" second "));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_log->inputs, QStringList{QStringLiteral("second")});
    // The waiting text must be used up by the parse, or it could be parsed a second time later.
    EXPECT_TRUE(m_window->takePendingText().isNull());
}

TEST_F(MainViewTest, TrayToolTipListsEnabledHotKeys)
{
    // Builds a stored setting with three keys and a switch for each. The multi-argument arg()
    // replaces all three places in one pass, so an inserted text is never searched for further
    // markers.
    const auto entries = [](const char* first, const char* second, const char* third) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<item>\n"
                              "<part application=\"a\" enabled=\"%1\" modifier=\"STRG\" key=\"F9\"/>\n"
                              "<part application=\"b\" enabled=\"%2\" modifier=\"STRG\" key=\"F11\"/>\n"
                              "<part application=\"c\" enabled=\"%3\" modifier=\"STRG\" key=\"F10\"/>\n</item>")
            .arg(QLatin1String(first), QLatin1String(second), QLatin1String(third));
    };
    struct Case {
        QString stored;
        QString tip;
    } cases[] = {
        {entries("true", "false", "true"), QStringLiteral("Karvelo LiteLine\nSTRG-F9 \nSTRG-F10 ")},
        {entries("true", "false", "false"), QStringLiteral("Karvelo LiteLine\nSTRG-F9 ")},
        {entries("false", "false", "false"), QStringLiteral("Karvelo LiteLine")},
        {QString(), QStringLiteral("Karvelo LiteLine")},
    };
    // Each enabled key adds a line made of modifier, dash, key and a trailing blank, so F9 becomes
    // "STRG-F9 ". With no key enabled, or nothing stored, only the program name is left, without a
    // line break.
    for (const Case& c : cases) {
        m_plugin.store().setValue(QStringLiteral("hotkey.applicationData"), c.stored);
        EXPECT_EQ(MainWindow::trayToolTip(m_plugin.store()), c.tip) << c.stored.toStdString();
    }
}

TEST_F(MainViewTest, ExchangeSwapsPersonAndCompany)
{
    // The first three members go into the form, the last four are expected after the swap. The old
    // name parts, joined by a blank when both exist, become the company.
    struct Case {
        const char* first;
        const char* last;
        const char* company;
        const char* newCompany;
        const char* newSalutation;
        const char* newFirst;
        const char* newLast;
    } cases[] = {
        // More than four words are no person name: the company becomes the last name.
        {"Anna", "Berg", " Meier Maschinenbau GmbH & Co. KG ", "Anna Berg", "", "", "Meier Maschinenbau GmbH & Co. KG"},
        {"Anna", "Berg", "Berg und Sohn Bau GmbH", "Anna Berg", "", "", "Berg und Sohn Bau GmbH"},
        // A person name splits, with the salutation of its first name.
        {"Anna", "Berg", "Hans Meier", "Anna Berg", "Herr", "Hans", "Meier"},
        // One name part alone: no blank in the company; "Last, First" splits at the comma.
        {"", "Berg", "Kurz, Otto", "Berg", "Herr", "Otto", "Kurz"},
        {"Anna", "", "", "Anna", "", "", ""},
    };
    // The salutations' language: not the process locale, which other tests change.
    m_plugin.store().setValue(QStringLiteral("language"), QStringLiteral("de"));
    // The language is stored before the view opens, so the salutations expected in the table are
    // the German ones whatever the locale of the machine.
    AddressParser* view = openWithFake();
    auto* exchange = m_window->getShell()->findChild<QPushButton*>(QStringLiteral("exchangeNameAndCompany"));
    ASSERT_NE(exchange, nullptr);
    for (const Case& c : cases) {
        // No case expects this salutation, so one left over from before the swap makes the test
        // fail. A company that can't be split as a person, or an empty one, has to clear it.
        view->salutationCombo()->setEditText(QStringLiteral("Frau"));
        view->field(k("First_Name"))->setText(QString::fromUtf8(c.first));
        view->field(k("Last_Name"))->setText(QString::fromUtf8(c.last));
        view->field(k("Company"))->setText(QString::fromUtf8(c.company));
        // The long companies have six and five words once trimmed, so each moves whole into the
        // last name. "Kurz, Otto" has a comma, so the part behind it becomes the first name.
        exchange->click();
        EXPECT_EQ(text(view, "Company"), QString::fromUtf8(c.newCompany)) << c.company;
        EXPECT_EQ(view->salutationCombo()->currentText(), QString::fromUtf8(c.newSalutation)) << c.company;
        EXPECT_EQ(text(view, "First_Name"), QString::fromUtf8(c.newFirst)) << c.company;
        EXPECT_EQ(text(view, "Last_Name"), QString::fromUtf8(c.newLast)) << c.company;
    }
    EXPECT_EQ(m_log->runs, 0);
}

// An input tab of its own, to see which input Clear empties.
struct FakeTarget : DataInputTarget {
    // The texts are recorded as they arrive, so a test can also see captured text that was sent to
    // this input.
    QStringList texts;
    int clears = 0;
    void setCapturedText(const QString& text) override { texts.append(text); }
    void clear() override { ++clears; }
};

TEST_F(MainViewTest, ClearEmptiesTheSelectedInput)
{
    AddressParser* view = openWithFake();
    const QList<std::function<void()>> clears = itemAndButton("menuClear", "clearButton");
    ASSERT_EQ(clears.size(), 2);
    // The menu item and the button are run through the same steps, so both have to reach the same
    // command. The text is set anew each time, because the previous pass emptied it.
    for (const auto& clear : clears) {
        view->setInputText(QStringLiteral("Anna Berg"), true);
        clear();
        EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral(""));
    }

    // On a data input's own tab, Clear empties that input and leaves the raw text alone.
    QTabWidget folder;
    // addTab hands each page to the tab widget, which deletes it when folder goes out of scope.
    folder.addTab(new QWidget(), QStringLiteral("Raw"));
    folder.addTab(new QWidget(), QStringLiteral("Table"));
    FakeTarget target;
    // The view gets the addresses of two local objects here and in the next line. They must be
    // taken away again before the test returns.
    view->setInputTabFolder(&folder);
    // Tab 0 is the raw input and isn't part of this list, so the first entry belongs to tab 1.
    view->setDataInputs({&target});
    view->setInputText(QStringLiteral("Anna Berg"), false);
    folder.setCurrentIndex(1);
    for (const auto& clear : clears)
        clear();
    // One clear came from the menu item and one from the button.
    EXPECT_EQ(target.clears, 2);
    EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral("Anna Berg"));
    folder.setCurrentIndex(0);
    clears.first()();
    // Back on tab 0 the count stays at 2, which shows that Clear follows the selected tab and
    // doesn't empty both inputs.
    EXPECT_EQ(target.clears, 2);
    EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral(""));
    // folder and target die at the end of this function, while the view lives until TearDown.
    // Without these two calls it would keep pointers to destroyed objects.
    view->setInputTabFolder(nullptr);
    view->setDataInputs({});
    EXPECT_EQ(m_log->runs, 0);
}

TEST_F(MainViewTest, ParserChoiceSetsTheVariantWithoutParsingAndBothPairsFollow)
{
    AddressParser* view = openWithFake();
    auto* parseAgain = m_window->getShell()->findChild<QToolButton*>(QStringLiteral("parseAgain"));
    ASSERT_NE(parseAgain, nullptr);
    ASSERT_NE(parseAgain->menu(), nullptr);
    // The drop-down is addressed by position: entry 0 is the international parser, entry 1 the
    // German one.
    const QList<QAction*> dropDown = parseAgain->menu()->actions();
    ASSERT_EQ(dropDown.size(), 2);
    struct Case {
        QAction* item;
        bool international;
    } cases[] = {{dropDown.at(0), true},
                 {dropDown.at(1), false},
                 {view->internationalParserItem(), true},
                 {view->germanParserItem(), false}};
    // There is text to parse, so a choice that started a parse by mistake would show in the run
    // count.
    view->setInputText(QStringLiteral("Anna Berg"), true);
    // The choices alternate, and the first differs from the German default, so each trigger really
    // changes the variant. After each one the store, the label and both pairs of items must agree,
    // whichever pair was used.
    for (const Case& c : cases) {
        c.item->trigger();
        EXPECT_EQ(m_plugin.store().getBoolean(QStringLiteral("parser.international.active")), c.international);
        EXPECT_EQ(view->internationalParserItem()->isChecked(), c.international);
        EXPECT_EQ(view->germanParserItem()->isChecked(), !c.international);
        EXPECT_EQ(dropDown.at(0)->isChecked(), c.international);
        EXPECT_EQ(dropDown.at(1)->isChecked(), !c.international);
        EXPECT_TRUE(view->parserModeLabel()->text().startsWith(c.international ? QStringLiteral("INT|") : QStringLiteral("GER|")));
    }
    EXPECT_EQ(m_log->runs, 0);
    // A click on the button itself parses.
    parseAgain->click();
    EXPECT_EQ(m_log->runs, 1);
}

TEST_F(MainViewTest, SalutationsAreTheFourTextsAndTheStoredPairs)
{
    AddressParser* view = openWithFake();
    QComboBox* combo = view->salutationCombo();
    // The fixed texts are read from the combo box instead of being spelled out, so the test
    // doesn't depend on the language. itemText returns an empty text for a missing index, and the
    // count is asserted next.
    const QStringList four = {combo->itemText(0), combo->itemText(1), combo->itemText(2), combo->itemText(3)};
    ASSERT_EQ(combo->count(), 4);
    struct Case {
        QString stored;
        QStringList added;
    } cases[] = {
        {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<item>\n"
                        "<part salutation=\"Frau\" title=\"Dr.\"/>\n<part salutation=\"Herr\"/>\n</item>"),
         {QStringLiteral("Frau Dr."), QStringLiteral("Herr ")}},
        {QStringLiteral("<item><part title=\"Prof.\"/></item>"), {QStringLiteral(" Prof.")}},
        {QStringLiteral("<item><part"), {}}, // unreadable: no pairs
        {QString(), {}},
    };
    // Salutation and title are joined with a blank even when one of them is missing, which gives
    // "Herr " and " Prof.". The cases share one combo box, so the last two also prove that entries
    // added earlier are removed on loading.
    for (const Case& c : cases) {
        m_plugin.store().setValue(QStringLiteral("address_salutations"), c.stored);
        // This text is in none of the lists, so it can only survive if loading puts the edit text
        // back after refilling the items.
        combo->setEditText(QStringLiteral("Frau Prof."));
        view->loadSalutations();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        EXPECT_EQ(items, four + c.added) << c.stored.toStdString();
        EXPECT_EQ(combo->currentText(), QStringLiteral("Frau Prof.")); // the shown text stays
    }
}

TEST_F(MainViewTest, MainClipboardItemsParseOnlyACapturedText)
{
    AddressParser* view = openWithFake();
    const QList<std::function<void()>> captures = itemAndButton("menuClipboard", "clipboardButton");
    ASSERT_EQ(captures.size(), 2);
    // Holds the number of parses expected so far, across both ways to the command.
    int runs = 0;
    for (const auto& capture : captures) {
        // Blanks and a line break count as an empty clipboard: one dialog is asked for, and the
        // run count stays where it was.
        QGuiApplication::clipboard()->setText(QStringLiteral(" \n "));
        {
            ScopedDialogAnswers answers;
            capture();
            EXPECT_EQ(answers.count(), 1);
            EXPECT_EQ(m_log->runs, runs);
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("  Otto Kurz\n"));
        capture();
        // The expected count goes up by one inside the check, to 1 for the menu item and 2 for the
        // button. The next line then finds the latest input at runs - 1.
        EXPECT_EQ(m_log->runs, ++runs);
        EXPECT_EQ(m_log->inputs.value(runs - 1), QStringLiteral("Otto Kurz"));
        EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral("Otto Kurz"));
    }
}

TEST_F(MainViewTest, PastedOrDroppedTextReplacesTheGrid)
{
    AddressParser* view = openWithFake();
    // Two records are needed for the view to show a grid. It is built again for each case, because
    // an accepted text replaces the grid and with it the table.
    const auto showGrid = [&]() -> QTableWidget* {
        auto input = std::make_shared<InputRecordList>();
        for (const char* name : {"Anna Berg", "Otto Kurz"}) {
            auto record = std::make_shared<AddressVO>();
            record->setRawInputText(QString::fromLatin1(name));
            input->records.append(record);
        }
        view->acceptInput(input);
        GridTable* grid = view->getDataInput()->gridTable();
        return grid ? grid->table() : nullptr;
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("Eva Lang\nRingweg 1"));
    struct Case {
        const char* name;
        std::function<void(QTableWidget*)> act;
        QString expected; // null: the grid stays
    } cases[] = {
        {"Ctrl+V", [](QTableWidget* table) { QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier); },
         QStringLiteral("Eva Lang\nRingweg 1")},
        {"Ctrl+Shift+V", [](QTableWidget* table) { QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); },
         QString()},
        {"Clipboard item",
         [](QTableWidget* table) {
             // The paste item is reached by triggering each action of the table except the one
             // that clears the grid.
             for (QAction* action : table->actions()) {
                 if (action->objectName() != QLatin1String("gridClear"))
                     action->trigger();
             }
         },
         QStringLiteral("Eva Lang\nRingweg 1")},
        {"drop",
         [](QTableWidget* table) {
             // The data lives on the stack, which works because both events are delivered before
             // this function returns.
             QMimeData data;
             data.setText(QStringLiteral("Max Sand\nAm Hang 3"));
             const QPointF at(table->viewport()->rect().center());
             // A drop is normally preceded by a drag entering the widget, so the test sends both
             // events in that order, at the middle of the viewport.
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(table->viewport(), &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(table->viewport(), &drop);
         },
         QStringLiteral("Max Sand\nAm Hang 3")},
    };
    for (const Case& c : cases) {
        QTableWidget* table = showGrid();
        ASSERT_NE(table, nullptr) << c.name;
        c.act(table);
        // Lets posted work run first, so the grid is checked after the text has taken effect. The
        // table pointer isn't used beyond this point, as the table may be gone.
        QCoreApplication::processEvents();
        // isNull is used and not isEmpty, because null is the mark for a case where the grid
        // stays.
        if (c.expected.isNull()) {
            EXPECT_NE(view->getDataInput()->gridTable(), nullptr) << c.name;
            continue;
        }
        EXPECT_EQ(view->getDataInput()->gridTable(), nullptr) << c.name;
        ASSERT_NE(view->getDataInput()->rawInput(), nullptr) << c.name;
        EXPECT_EQ(view->getDataInput()->rawInput()->toPlainText(), c.expected) << c.name;
    }
    EXPECT_EQ(m_log->runs, 0);
}

TEST(LanguageSettingsTest, SelectsLocaleFromSetting)
{
    // The system locale is passed in as an argument, so the outcome doesn't depend on the machine
    // that runs the test.
    const QLocale french(QLocale::French, QLocale::France);
    struct Case {
        QString value;
        QLocale system;
        QLocale::Language expected;
    } cases[] = {{QStringLiteral("EN"), french, QLocale::English},
                 {QStringLiteral(" de "), french, QLocale::German},
                 {QStringLiteral("fr"), french, QLocale::French},
                 {QString(), french, QLocale::French},
                 // The POSIX locale reads as English.
                 {QStringLiteral(""), QLocale::c(), QLocale::English}};
    // A stored language wins over the system one, whatever its case and with blanks around it
    // ignored. Without one the system language is used, and Qt's C locale, which reports a
    // language of its own, has to come out as English.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageSettings::selectLocale(c.value, c.system).language(), c.expected) << c.value.toStdString();
}

} // namespace

TEST_F(MainViewTest, ImportSwitchesBuildTheInputTabsAndCapturedTextGoesToTheSelectedOne)
{
    AddressParser* view = openWithFake();
    EXPECT_FALSE(view->hasInputTabFolder()) << "without a switch the raw input stands alone";

    // KlickTel and the exhibitor list: the exhibitor tab takes no captured text.
    m_plugin.store().setValue(QStringLiteral("IMPORT_KLICKTEL_ENABLED"), true);
    m_plugin.store().setValue(QStringLiteral("IMPORT_CPD_EXHIBITOR_LIST_ENABLED"), true);
    // Changing the switches in the store isn't enough. This call rebuilds the input area from
    // them.
    view->refreshUserFieldArea();
    auto* folder = view->inputTabHolder()->findChild<QTabWidget*>(QStringLiteral("inputTabFolder"));
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(view->hasInputTabFolder());
    // The raw input is always tab 0, followed by one tab for each import switched on.
    ASSERT_EQ(folder->count(), 3);
    EXPECT_EQ(folder->tabText(1), QStringLiteral("KlickTel"));
    view->setInputText(QStringLiteral("old"), false);
    folder->setCurrentIndex(2);
    // Tab 2 takes no captured text, so the text replaces the old one in the raw input, and the
    // view moves to tab 0 to show where it went.
    view->setCapturedText(QStringLiteral("Anna Berg"));
    EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(folder->currentIndex(), 0);

    // vCard and CSV: text captured on the CSV tab fills its table, the raw input keeps its text.
    m_plugin.store().setValue(QStringLiteral("IMPORT_KLICKTEL_ENABLED"), false);
    m_plugin.store().setValue(QStringLiteral("IMPORT_CPD_EXHIBITOR_LIST_ENABLED"), false);
    m_plugin.store().setValue(QStringLiteral("IMPORT_VCARD_ENABLED"), true);
    m_plugin.store().setValue(QStringLiteral("IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED"), true);
    view->refreshUserFieldArea();
    // Until the deferred delete is carried out, the old tab folder can still be found under the
    // same name, so findChild might return the wrong one. Pointers to the old folder are useless
    // after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old tabs go
    folder = view->inputTabHolder()->findChild<QTabWidget*>(QStringLiteral("inputTabFolder"));
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->count(), 3);
    view->setInputText(QStringLiteral("raw text"), false);
    folder->setCurrentIndex(2);
    // Two lines with commas between the values make two table rows, so the first line is taken as
    // data and not as a header.
    view->setCapturedText(QStringLiteral("Meier,Hauptstr. 1,12345 Berlin\nSchulz,Ring 2,53111 Bonn"));
    auto* csv = folder->widget(2)->findChild<QTableWidget*>(QStringLiteral("csvDataTable"));
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->rowCount(), 2);
    EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral("raw text"));
    // The CSV tab took the text itself, so unlike before the selection stays where it was.
    EXPECT_EQ(folder->currentIndex(), 2);

    view->saveViewState();
    // The index of the selected tab is part of the saved view state.
    EXPECT_EQ(m_plugin.store().getInt(QStringLiteral("DataInputFolderIndex")), 2);

    // All switches off again: the view is back to the raw input alone.
    m_plugin.store().setValue(QStringLiteral("IMPORT_VCARD_ENABLED"), false);
    m_plugin.store().setValue(QStringLiteral("IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED"), false);
    view->refreshUserFieldArea();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old tabs go
    EXPECT_FALSE(view->hasInputTabFolder());
    // The folder must really be gone and not just unused, which is why the deferred deletes were
    // sent first.
    EXPECT_EQ(view->inputTabHolder()->findChild<QTabWidget*>(QStringLiteral("inputTabFolder")), nullptr);
    // None of the captured texts or rebuilds in this test may start a parse.
    EXPECT_EQ(m_log->runs, 0);
}
