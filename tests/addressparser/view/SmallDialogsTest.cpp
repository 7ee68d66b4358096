/*
 * Drives the small selection and input dialogs without a user and checks which button code, text
 * or element comes out. Dialogs are either built with create() and operated through their widgets,
 * or opened through calls that take their answer from the process-wide dialog seam, fed by
 * ScopedDialogAnswers or a handler of the test. Settings go in before create(), which builds the
 * widgets from them. Small recording classes stand in for menu entries and the search mask handler
 * and keep what the dialog passes to them.
 */
#include "addressparser/export/ExportCancelExceptions.h"
#include "addressparser/view/AccountContactInputDialog.h"
#include "addressparser/view/MessageAreaDialog.h"
#include "addressparser/view/SearchMaskHandler.h"
#include "addressparser/view/SelectItemDialog.h"
#include "addressparser/view/SelectItemListDialog.h"
#include "addressparser/view/SelectItemMenuEntry.h"

#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ItemListModel.h"
#include "viewutils/ListenerBase.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// The ids of the buttons in the bar, left to right, with "(hidden)" for
/// an invisible one.
QStringList barIds(const IdDialog& dialog)
{
    QStringList ids;
    // The bar exists only once the dialog is built, so callers run create() first.
    QWidget* bar = dialog.findChild<QWidget*>(QStringLiteral("buttonBar"));
    auto* layout = qobject_cast<QHBoxLayout*>(bar->layout());
    for (int i = 0; i < layout->count(); ++i) {
        auto* button = qobject_cast<QPushButton*>(layout->itemAt(i)->widget());
        // A stretch or space in the layout has no widget, so the cast gives null and the item is
        // left out.
        if (!button)
            continue;
        QString id = QString::number(button->property("buttonId").toInt());
        // isHidden() and not !isVisible(): the dialogs are usually built but not shown, and then
        // no button is visible. Only a button that was itself hidden is marked.
        if (button->isHidden())
            id += QStringLiteral("(hidden)");
        if (button->isDefault())
            id += QStringLiteral("(default)");
        ids.append(id);
    }
    return ids;
}

// Keeps the row passed at each trigger, in order. The dialogs get a plain pointer to it, so it has
// to be declared before them.
class RecordingEntry : public SelectItemMenuEntry {
public:
    QString getText() const override { return QStringLiteral("Entry"); }
    void perform(const SelectionEvent&, int index) override { indices.append(index); }
    QPixmap getImage() const override { return QPixmap(); }
    QList<int> indices;
};

// The pointer is kept to compare identity; the handler does not own the dialog.
class RecordingHandler : public SearchMaskHandler {
public:
    void editSearchMask(SelectItemDialog* dialog) override { seen = dialog; }
    SelectItemDialog* seen = nullptr;
};

} // namespace

TEST(MessageAreaDialogTest, LinesAndButtonsFollowWhatIsSet)
{
    MessageAreaDialog plain(nullptr, QStringLiteral("Title"));
    plain.setBottomText(QStringLiteral("bottom"));
    plain.create();
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Title"));
    // Message and frame were not set, so they leave no empty labels behind.
    EXPECT_EQ(plain.findChildren<QLabel*>().size(), 1);
    EXPECT_EQ(plain.findChild<QLabel*>(QStringLiteral("bottom"))->text(), QStringLiteral("bottom"));
    EXPECT_EQ(barIds(plain), (QStringList{"0(default)", "1"}));

    MessageAreaDialog full(nullptr, QString());
    full.setMessage(QStringLiteral("message"));
    full.setGroupTitle(QStringLiteral("frame"));
    full.setGroupText(QStringLiteral("inside"));
    full.setExtraButtonLabel(QStringLiteral("Extra"));
    full.create();
    EXPECT_EQ(full.windowTitle(), QString(""));
    // One of the three is the bottom label, which is built although no bottom text was set here.
    EXPECT_EQ(full.findChildren<QLabel*>().size(), 3);
    EXPECT_EQ(full.findChild<QLabel*>(QStringLiteral("bottom"))->text(), QString(""));
    // The extra button brings a hidden one, 1025, that stands between Cancel and itself. The plain
    // dialog above has neither.
    EXPECT_EQ(barIds(full), (QStringList{"0(default)", "1", "1025(hidden)", "1024"}));

    // The extra button's id goes through pressAnswer(), while OK and Cancel are given as they are.
    // open() returns the id of the button pressed.
    const struct {
        int answer;
        int code;
    } presses[] = {{IdDialog::pressAnswer(MessageAreaDialog::EXTRA), 1024}, {IdDialog::OK, 0}, {IdDialog::CANCEL, 1}};
    for (const auto& press : presses) {
        MessageAreaDialog dialog(nullptr, QStringLiteral("t"));
        dialog.setExtraButtonLabel(QStringLiteral("Extra"));
        // Lives for one round, so each dialog meets its own answer.
        ScopedDialogAnswers answers(press.answer);
        EXPECT_EQ(dialog.open(QStringLiteral("messageArea")), press.code);
    }
}

TEST(MessageAreaDialogTest, TheCloseBoxIsCancel)
{
    MessageAreaDialog dialog(nullptr, QStringLiteral("t"));
    dialog.setExtraButtonLabel(QStringLiteral("Extra"));
    dialog.create();
    dialog.show();
    dialog.close();
    // OK is 0 in these dialogs and Cancel is 1, but QDialog's own Rejected is 0 too. A close box
    // left to QDialog would therefore read as OK, which is why both the return code and result()
    // are checked.
    EXPECT_EQ(dialog.getReturnCode(), IdDialog::CANCEL);
    EXPECT_EQ(dialog.result(), IdDialog::CANCEL);
}

TEST(AccountContactInputDialogTest, OkOnlyWhileEveryShownFieldHoldsText)
{
    // With neither field shown the title falls back to the contact one and OK is enabled at once,
    // as no field is left that could be empty.
    const struct {
        bool account;
        bool contact;
        const char* title;
        bool okAtOnce;
    } cases[] = {
        {true, true, "New Account/Contact Name", false},
        {true, false, "New Account Name", false},
        {false, true, "New Contact Name", false},
        {false, false, "New Contact Name", true},
    };
    for (const auto& c : cases) {
        AccountContactInputDialog dialog(nullptr, c.account, c.contact);
        dialog.create();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        // A field that is not shown is not built either: its getter returns null, so callers have
        // to check before using it.
        EXPECT_EQ(dialog.firstText() != nullptr, c.account);
        EXPECT_EQ(dialog.secondText() != nullptr, c.contact);
        EXPECT_EQ(dialog.getButton(IdDialog::OK)->isEnabled(), c.okAtOnce) << c.title;
    }

    AccountContactInputDialog both(nullptr, true, true);
    both.create();
    QPushButton* ok = both.getButton(IdDialog::OK);
    both.firstText()->setText(QStringLiteral("ACME"));
    EXPECT_FALSE(ok->isEnabled());
    // Blanks alone do not count as text.
    both.secondText()->setText(QStringLiteral("   "));
    EXPECT_FALSE(ok->isEnabled());
    // Calls the handler directly, past the disabled button. It has to refuse by itself: no value
    // is taken.
    both.buttonPressed(IdDialog::OK);
    EXPECT_TRUE(both.getFirstValue().isNull());
    both.secondText()->setText(QStringLiteral("  Eva Muster "));
    EXPECT_TRUE(ok->isEnabled());
    both.buttonPressed(IdDialog::OK);
    EXPECT_EQ(both.getReturnCode(), IdDialog::OK);
    EXPECT_EQ(both.getAccountName(), QStringLiteral("ACME"));
    // The blanks around the name are kept. Trimming serves the test for emptiness and does not
    // change the value handed out.
    EXPECT_EQ(both.getContactName(), QStringLiteral("  Eva Muster "));
}

TEST(AccountContactInputDialogTest, ContactOnlyKeepsNoAccountAndEnterNeedsAnEnabledOk)
{
    AccountContactInputDialog dialog(nullptr, false, true);
    dialog.create();
    dialog.show();
    // The field is still empty, so Enter must not get round the disabled OK and close the dialog.
    QTest::keyClick(dialog.secondText(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    dialog.secondText()->setText(QStringLiteral("Eva"));
    QTest::keyClick(dialog.secondText(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.getReturnCode(), IdDialog::OK);
    // Null rather than empty text: the caller can tell that no account was asked for.
    EXPECT_TRUE(dialog.getAccountName().isNull());
    EXPECT_EQ(dialog.getContactName(), QStringLiteral("Eva"));
}

TEST(SelectItemDialogTest, ButtonBarHasOneSpacerBetweenCancelAndTheExtraButtons)
{
    // The hidden 1124 appears only where OK is shown together with an extra button; without OK the
    // extras follow Cancel directly. Each extra keeps its own id, so "Two" alone is still 1025,
    // and without OK no button is the default.
    const struct {
        bool showOk;
        const char* first;
        const char* second;
        QStringList ids;
    } cases[] = {
        {true, nullptr, nullptr, {"0(default)", "1"}},
        {true, "One", "Two", {"0(default)", "1", "1124(hidden)", "1024", "1025"}},
        {true, nullptr, "Two", {"0(default)", "1", "1124(hidden)", "1025"}},
        {false, "One", "Two", {"1", "1024", "1025"}},
    };
    for (const auto& c : cases) {
        SelectItemDialog dialog(nullptr);
        dialog.setShowOk(c.showOk);
        if (c.first)
            dialog.setFirstButtonLabel(QString::fromLatin1(c.first));
        if (c.second)
            dialog.setSecondButtonLabel(QString::fromLatin1(c.second));
        dialog.create();
        EXPECT_EQ(barIds(dialog), c.ids);
    }
}

TEST(SelectItemDialogTest, SelectionIsTakenOnEveryButtonButTheFirst)
{
    // With no lines at all OK still closes the dialog, and the result is index -1 with a null
    // item.
    SelectItemDialog empty(nullptr);
    {
        ScopedDialogAnswers ok(IdDialog::OK);
        EXPECT_EQ(empty.open(QStringLiteral("selectItem")), IdDialog::OK);
    }
    EXPECT_EQ(empty.getSelectedIndex(), -1);
    EXPECT_TRUE(empty.getSelectedItem().isNull());
    EXPECT_EQ(empty.windowTitle(), QStringLiteral("SelectionDialog"));

    SelectItemDialog dialog(nullptr);
    dialog.setItems({"a", "b", "c"});
    dialog.setInitialIndex(2);
    dialog.setFirstButtonLabel(QStringLiteral("One"));
    dialog.setSecondButtonLabel(QStringLiteral("Two"));
    dialog.create();
    EXPECT_EQ(dialog.getList()->currentRow(), 2);
    // Row 2 is current at this point, yet the first button closes without taking it: the index
    // stays -1.
    dialog.buttonPressed(SelectItemDialog::FIRST_BUTTON);
    EXPECT_EQ(dialog.getReturnCode(), 1024);
    EXPECT_EQ(dialog.getSelectedIndex(), -1);

    // Takes away the selection but leaves row 2 current. The second button must go by what is
    // selected, or it would accept a line that no longer looks chosen.
    dialog.getList()->clearSelection();
    {
        ScopedDialogAnswers answers;
        dialog.buttonPressed(SelectItemDialog::SECOND_BUTTON);
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests()[0].title, QStringLiteral("Selection"));
        EXPECT_EQ(answers.requests()[0].text, QStringLiteral("Please select a line for update"));
    }
    // Still the code of the first button: the press was refused after the notice, so it left no
    // code of its own.
    EXPECT_EQ(dialog.getReturnCode(), 1024);
    // Making a row current also selects it, so the same button now goes through.
    dialog.getList()->setCurrentRow(1);
    dialog.buttonPressed(SelectItemDialog::SECOND_BUTTON);
    EXPECT_EQ(dialog.getReturnCode(), 1025);
    EXPECT_EQ(dialog.getSelectedItem(), QStringLiteral("b"));
}

// With a second button in the bar a double click could mean either action, so it does nothing: the
// dialog stays open and the index stays -1. Without it, the click takes row 1 and closes.
TEST(SelectItemDialogTest, DoubleClickIsOkOnlyWithoutTheSecondButton)
{
    for (const bool second : {false, true}) {
        SelectItemDialog dialog(nullptr);
        dialog.setItems({"a", "b"});
        if (second)
            dialog.setSecondButtonLabel(QStringLiteral("Two"));
        dialog.create();
        dialog.show();
        QListWidget* list = dialog.getList();
        list->setCurrentRow(1);
        emit list->itemDoubleClicked(list->item(1));
        EXPECT_EQ(dialog.isVisible(), second);
        EXPECT_EQ(dialog.getSelectedIndex(), second ? -1 : 1);
    }
}

TEST(SelectItemDialogTest, SettingsBuildGroupSearchMaskButtonAndMenu)
{
    // Entry, handler and settings are passed as pointers and are declared before the dialog, so
    // they outlive it.
    RecordingEntry entry;
    RecordingHandler handler;
    ItemListModel settings;
    settings.items = {"x", "y"};
    settings.title = QStringLiteral("Pick");
    settings.message = QStringLiteral("Which one?");
    settings.groupText = QStringLiteral("Mask");
    settings.groupLabel = QStringLiteral("*.vcf");
    settings.listLabel = QStringLiteral("Files");
    settings.searchMaskHandler = &handler;
    settings.add(&entry);
    SelectItemDialog dialog(nullptr, &settings);
    dialog.create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pick"));
    EXPECT_EQ(dialog.getSearchMaskHandler(), &handler);
    auto* edit = dialog.findChild<QPushButton*>(QStringLiteral("editSearchMask"));
    ASSERT_NE(edit, nullptr);
    edit->click();
    EXPECT_EQ(handler.seen, &dialog);
    auto* menu = dialog.findChild<QMenu*>(QStringLiteral("listMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Entry"));
    dialog.getList()->setCurrentRow(1);
    menu->actions()[0]->trigger();
    // With no current row the entry is still called and gets -1, so an entry's perform() has to
    // expect that index.
    dialog.getList()->setCurrentRow(-1);
    menu->actions()[0]->trigger();
    EXPECT_EQ(entry.indices, (QList<int>{1, -1}));
}

TEST(SelectItemDialogTest, OpenersTurnTheOutcomeIntoAnElementNoneOrCancel)
{
    const QList<QVariant> elements{QStringLiteral("first"), QStringLiteral("second")};
    // A chosen row gives the element at the same position, not the line shown: row 0 reads "a" but
    // yields "first". With a second button, OK on a chosen row counts as cancelled, while OK
    // without a row gives none. The first button gives none even with a row chosen.
    const struct {
        int answer;
        bool secondButton;
        int row;
        const char* expected; // null: none; "throw": cancelled
    } cases[] = {
        {IdDialog::OK, false, 1, "second"},
        {IdDialog::OK, true, 1, "throw"},
        {IdDialog::OK, true, -1, nullptr},
        {IdDialog::OK, false, -1, nullptr},
        {IdDialog::pressAnswer(SelectItemDialog::FIRST_BUTTON), false, 1, nullptr},
        {SelectItemDialog::SECOND_BUTTON, true, 0, "first"},
        {IdDialog::CANCEL, false, 0, "throw"},
    };
    for (const auto& c : cases) {
        ItemListModel settings;
        settings.items = {"a", "b"};
        settings.firstButtonLabel = QStringLiteral("One");
        if (c.secondButton)
            settings.secondButtonLabel = QStringLiteral("Two");
        // Standing for the user: pick the row in the open dialog, then press.
        DialogAnswerSeam::setHandler([&c](const DialogRequest&) {
            // select() creates its dialog itself and hands out no pointer, so the handler looks
            // for it among the top-level windows while it is open.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<SelectItemDialog*>(widget)) {
                    dialog->getList()->setCurrentRow(c.row);
                    // Row -1 takes away the current row; the selection is cleared as well so that
                    // neither can supply a line.
                    if (c.row < 0)
                        dialog->getList()->clearSelection();
                }
            return c.answer;
        });
        QString outcome;
        try {
            const QVariant chosen = SelectItemDialog::select(settings, elements);
            // An invalid QVariant stands for no element. Cancelling is told apart from it by the
            // exception.
            outcome = chosen.isValid() ? chosen.toString() : QStringLiteral("none");
        } catch (const UserCancelExportException&) {
            outcome = QStringLiteral("throw");
        }
        // The handler belongs to the process and refers to this round's case, so it is removed
        // before the next round and before other tests open dialogs.
        DialogAnswerSeam::setHandler({});
        EXPECT_EQ(outcome, c.expected ? QString::fromLatin1(c.expected) : QStringLiteral("none"))
            << c.answer << " " << c.row;
    }
    RecordingEntry entry;
    ScopedDialogAnswers ok(IdDialog::OK);
    // No row is picked here, yet OK yields the first element: the first line is preselected.
    EXPECT_EQ(SelectItemDialog::selectFrom(elements, {"a", "b"}, "t", "m", QString(), QString(), QString(), QString(),
                                           true, &entry)
                  .toString(),
              QStringLiteral("first"));
}

TEST(SelectItemListDialogTest, AnEmptySideIsOffWithItsBoxTickedAndFixed)
{
    SelectItemListDialog dialog(nullptr);
    // The right side gets no lines. Its list is disabled and its box is ticked and locked, so the
    // user cannot untick a side that offers nothing.
    dialog.setItems({"l1", "l2"}, {});
    dialog.setCheckTexts(QStringLiteral("left"), QStringLiteral("right"));
    dialog.setCaptions(QStringLiteral("Left"), QString());
    dialog.create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SelectionDialog"));
    EXPECT_TRUE(dialog.getLeftList()->isEnabled());
    EXPECT_FALSE(dialog.getRightList()->isEnabled());
    EXPECT_TRUE(dialog.getRightCheckBox()->isChecked());
    EXPECT_FALSE(dialog.getRightCheckBox()->isEnabled());
    EXPECT_EQ(dialog.getCheckStates(), qMakePair(false, true));
    EXPECT_EQ(dialog.getSelection(), qMakePair(QStringLiteral("l1"), QString()));

    dialog.getLeftList()->setCurrentRow(1);
    // The right index is 0 although that list has no lines, so an index alone does not say that
    // something was chosen; the check state does.
    EXPECT_EQ(dialog.getSelectionIndices(), qMakePair(1, 0));
    EXPECT_EQ(dialog.getSelection().first, QStringLiteral("l2"));
    dialog.getLeftCheckBox()->setChecked(true);
    EXPECT_FALSE(dialog.getLeftList()->isEnabled());
    EXPECT_TRUE(dialog.isLeftChecked());
}

TEST(SelectItemListDialogTest, TickingABoxDisablesItsListOnlyWithoutMenuEntries)
{
    RecordingEntry entry;
    // Without menu entries, ticking the box turns the list off. With an entry the list has to stay
    // usable, as the entry works on its rows, so the expected state equals withEntries.
    for (const bool withEntries : {false, true}) {
        SelectItemListDialog dialog(nullptr, QStringLiteral("Both"));
        // Both sides have a line, so neither box starts ticked and locked.
        dialog.setItems({"l"}, {"r"});
        dialog.setCheckTexts(QStringLiteral("left"), QStringLiteral("right"));
        if (withEntries)
            dialog.addRightMenuEntry(&entry);
        dialog.create();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Both"));
        dialog.getRightCheckBox()->setChecked(true);
        EXPECT_TRUE(dialog.isRightChecked());
        EXPECT_EQ(dialog.getRightList()->isEnabled(), withEntries);
        dialog.getRightCheckBox()->setChecked(false);
        EXPECT_TRUE(dialog.getRightList()->isEnabled());
    }
}

TEST(SelectItemDialogTest, FileSearchChoiceTakesTheKeptLineOnOkOnly)
{
    // The same file name in two folders: only the full path tells them apart, so that is what has
    // to come back.
    const QStringList paths{"/a/one.vcf", "/b/one.vcf"};
    {
        ScopedDialogAnswers ok;
        // No row is chosen by the test, so OK returns the preselected first path.
        EXPECT_EQ(SelectItemDialog::choosePath(nullptr, paths), paths[0]);
        EXPECT_EQ(ok.requests().value(0).title, QStringLiteral("SelectionDialog"));
    }
    ScopedDialogAnswers cancel(IdDialog::CANCEL);
    // Cancel gives a null string even though a line was preselected, so callers can recognise it
    // with isNull().
    EXPECT_TRUE(SelectItemDialog::choosePath(nullptr, paths).isNull());
}
