/*
 * Drives DatabaseMappingTableDialog, which shows one list of contact fields for each database
 * field and keeps the answers in a vector of holders owned by the caller. A choice by the user
 * goes into the row at once, whereas automatic mapping, clearing and the Delete key change just
 * the lists until OK copies them into the rows. Required ids add a check: an unmapped one colours
 * its list, and its name in the error line goes with a blocked OK button. The helpers build the
 * dialog with a fake mapper and pick items by key presses.
 */
#include "addressparser/export/DatabaseMappingTableDialog.h"
#include "addressparser/export/FieldAutoMapper.h"
#include "util/KvException.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Rows = std::vector<AddressFieldHolder>;

// Tests pick by position: 0 is no mapping, 1 First Name, 2 Last Name, 3 City, 4 the separator, 5
// Email. A new choice in the middle shifts the numbers passed to choose().
const QStringList kChoices = {"NONE", "AddressVO_First_Name", "AddressVO_Last_Name", "AddressVO_City",
                              "USER_DEFINIED_FIELDS_SEPARATOR", "AddressVO_Email"};
// Texts for the choices, plus DB_MAIL, which is the id of a database field. The error line takes a
// field's name from here when its id has a text, before it falls back to the row's label.
const QHash<QString, QString> kLabels = {
    {"NONE", "--"}, {"AddressVO_First_Name", "First Name"}, {"AddressVO_Last_Name", "Last Name"},
    {"AddressVO_City", "City"}, {"USER_DEFINIED_FIELDS_SEPARATOR", "--User Definied Fields--"},
    {"AddressVO_Email", "Email"}, {"DB_MAIL", "E-Mail address"}};

// Names that the fake recognises, as the parser's keyword lists would.
class FakeMapper : public FieldAutoMapper {
public:
    // One answer per name, in the same order, with null for no guess. Odd gets a key that is
    // absent from kChoices, to show that such a guess is ignored.
    QStringList autoMap(const QStringList& names) override
    {
        QStringList out;
        for (const QString& n : names)
            out.append(n == "Surname" ? QStringLiteral("AddressVO_Last_Name")
                       : n == "Town"  ? QStringLiteral("AddressVO_City")
                       : n == "Odd"   ? QStringLiteral("NOT_A_CHOICE")
                                      : QString());
        return out;
    }
};

// The dialog writes through the rows pointer while it is open, so the rows must outlive it; the
// tests declare them first, and so they are destroyed last. No value for mandatory means that
// nothing is checked at all, which differs from a list that matches no row.
std::unique_ptr<DatabaseMappingTableDialog> dialogFor(Rows* rows, std::optional<QStringList> mandatory,
                                                      const QStringList& choices = kChoices)
{
    auto dialog = std::make_unique<DatabaseMappingTableDialog>(
        nullptr, QStringLiteral("Choose a contact field for every database field"), rows, &choices, kLabels,
        QStringLiteral("Mapping"), QStringLiteral("Customer table"), QStringLiteral("Contact field"),
        QStringLiteral("Database field"), std::move(mandatory), std::make_shared<FakeMapper>());
    return dialog;
}

// The user picks an item with the keyboard, as the list reports it.
void choose(QComboBox* list, int index)
{
    // Key presses make QComboBox report a user's choice, which setCurrentIndex alone does not.
    // Home goes to item 0 and each Down moves one on, so index 3 takes Home and three Downs. A
    // failed ASSERT leaves this helper, not the calling test.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex(), index);
}

bool isRed(QComboBox* list)
{
    return list->palette().color(QPalette::Button) == QColor(Qt::red)
        && list->palette().color(QPalette::ButtonText) == QColor(Qt::yellow);
}

// Not the opposite of isRed: a dialog without required ids leaves its lists with neither
// colouring.
bool isWhite(QComboBox* list)
{
    return list->palette().color(QPalette::Button) == QColor(Qt::white)
        && list->palette().color(QPalette::ButtonText) == QColor(Qt::black);
}

const QString kMissing = QStringLiteral("The following fields are mandantory and must be mapped:\n ");

TEST(DatabaseMappingTableDialogTest, NoRowsShowOnlyTheNotice)
{
    Rows rows;
    auto dialog = dialogFor(&rows, QStringList{"X"});
    ASSERT_TRUE(dialog->noFieldsLabel());
    EXPECT_EQ(dialog->noFieldsLabel()->text(), QStringLiteral("No database fields available"));
    EXPECT_TRUE(dialog->rowGroups().isEmpty());
    EXPECT_FALSE(dialog->automapButton()->isEnabled());
    EXPECT_FALSE(dialog->clearButton()->isEnabled());
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Mapping"));
}

TEST(DatabaseMappingTableDialogTest, RowGroupsAndVisibleItems)
{
    struct Case {
        int rows;
        QList<int> groupSizes;
    };
    for (const Case& c : {Case{5, {3, 2}}, Case{4, {4}}, Case{1, {1}}, Case{8, {4, 4}}}) {
        Rows rows;
        for (int i = 0; i < c.rows; ++i)
            rows.emplace_back(QString::number(i), QStringLiteral("F") + QString::number(i));
        auto dialog = dialogFor(&rows, std::nullopt);
        QList<int> sizes;
        for (QFrame* group : dialog->rowGroups())
            sizes.append(int(group->findChildren<QComboBox*>().size()));
        EXPECT_EQ(sizes, c.groupSizes) << c.rows;
    }
    for (const auto& [choices, visible] : {std::pair{20, 16}, std::pair{6, 5}, std::pair{7, 5}, std::pair{8, 6}}) {
        QStringList keys;
        QHash<QString, QString> labels;
        for (int i = 0; i < choices; ++i)
            keys.append(QStringLiteral("K%1").arg(i));
        Rows rows = {AddressFieldHolder("1", "F")};
        // Every choice needs a text, or the constructor throws, so the generated keys are added to
        // the known ones.
        QHash<QString, QString> many = kLabels;
        for (const QString& k : keys)
            many.insert(k, k + QStringLiteral(" text"));
        DatabaseMappingTableDialog dialog(nullptr, QString(), &rows, &keys, many, QString(), QString(), QString(),
                                          QString(), std::nullopt);
        EXPECT_EQ(dialog.listOf(0)->count(), choices);
        EXPECT_EQ(dialog.listOf(0)->maxVisibleItems(), visible) << choices;
    }
}

TEST(DatabaseMappingTableDialogTest, RequiredRowsFollowTheUsersChoice)
{
    // The three starting points: a required field without a mapping, a required one with a valid
    // mapping, and a free one whose stored key is not among the choices.
    Rows rows = {AddressFieldHolder("DB_MAIL", "Mail", QString()), AddressFieldHolder("DB_NAME", "Surname", "AddressVO_Last_Name"),
                 AddressFieldHolder("DB_X", "Other", "GONE")};
    auto dialog = dialogFor(&rows, QStringList{"DB_MAIL", "DB_NAME"});
    QComboBox* mail = dialog->listOf(0);
    EXPECT_EQ(dialog->listOf(1)->currentText(), QStringLiteral("Last Name"));
    // A key without a text shows "no mapping" and is dropped from the row.
    EXPECT_EQ(dialog->listOf(2)->currentIndex(), 0);
    EXPECT_TRUE(rows[2].getValue().isNull());

    EXPECT_TRUE(isRed(mail));
    EXPECT_TRUE(isWhite(dialog->listOf(1)));
    EXPECT_EQ(dialog->errorLabel()->text(), kMissing + QStringLiteral("E-Mail address")); // named by the id's text
    EXPECT_FALSE(dialog->errorLine()->isHidden());
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    EXPECT_FALSE(dialog->isMappingValid());

    choose(mail, 5);
    // The choice is in the row before OK is pressed, and the check runs again on it: colour, error
    // line and button change together.
    EXPECT_EQ(rows[0].getValue(), QStringLiteral("AddressVO_Email"));
    EXPECT_TRUE(isWhite(mail));
    EXPECT_TRUE(dialog->errorLine()->isHidden());
    EXPECT_EQ(dialog->errorLabel()->text(), QStringLiteral(""));
    EXPECT_TRUE(dialog->okButton()->isEnabled());

    // The separator between the lists' sections maps nothing.
    choose(mail, 4);
    // The row holds the separator's key for now, but the check counts it as unmapped; OK is what
    // turns it into null.
    EXPECT_EQ(rows[0].getValue(), QStringLiteral("USER_DEFINIED_FIELDS_SEPARATOR"));
    EXPECT_TRUE(isRed(mail));
    choose(mail, 0);
    // Item 0 is stored as null, not as the text NONE.
    EXPECT_TRUE(rows[0].getValue().isNull());
    EXPECT_TRUE(isRed(mail));
    EXPECT_FALSE(dialog->okButton()->isEnabled());
}

TEST(DatabaseMappingTableDialogTest, NamesComeFromTheLabelWhenTheIdHasNoText)
{
    // None of these ids has a text in kLabels. A and B are named by their labels; C has no label
    // either, so its list turns red while the message leaves it out.
    Rows rows = {AddressFieldHolder("A", "Alpha"), AddressFieldHolder("B", "Beta"), AddressFieldHolder("C", QString())};
    auto dialog = dialogFor(&rows, QStringList{"A", "B", "C"});
    EXPECT_EQ(dialog->errorLabel()->text(), kMissing + QStringLiteral("Alpha, Beta"));
    EXPECT_TRUE(isRed(dialog->listOf(2)));

    // Unnamed and the only one: coloured, but nothing to say.
    Rows alone = {AddressFieldHolder("C", QString()), AddressFieldHolder("D", "Free")};
    auto quiet = dialogFor(&alone, QStringList{"C"});
    EXPECT_TRUE(isRed(quiet->listOf(0)));
    EXPECT_TRUE(isWhite(quiet->listOf(1)));
    EXPECT_TRUE(quiet->errorLine()->isHidden());
    EXPECT_TRUE(quiet->okButton()->isEnabled());

    // A required null id matches a null entry only.
    Rows nullId = {AddressFieldHolder(QString(), "No id"), AddressFieldHolder("", "Empty id")};
    // QString compares null and empty as equal, so a plain comparison would mark the second row as
    // well. The single mark counted below shows that this does not happen.
    auto nulls = dialogFor(&nullId, QStringList{QString()});
    EXPECT_TRUE(isRed(nulls->listOf(0)));
    EXPECT_TRUE(isWhite(nulls->listOf(1)));
    EXPECT_EQ(nulls->errorLabel()->text(), kMissing + QStringLiteral("No id"));
    int marks = 0;
    for (QLabel* label : nulls->rowGroups().at(0)->findChildren<QLabel*>())
        marks += label->text() == QStringLiteral("* =>") ? 1 : 0;
    EXPECT_EQ(marks, 1);
}

TEST(DatabaseMappingTableDialogTest, NoRequiredIdsNoCheck)
{
    Rows rows = {AddressFieldHolder("A", "Alpha")};
    auto dialog = dialogFor(&rows, std::nullopt);
    EXPECT_FALSE(isRed(dialog->listOf(0)));
    EXPECT_FALSE(isWhite(dialog->listOf(0)));
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    dialog->clearMapping();
    dialog->okButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(rows[0].getValue().isNull());
}

TEST(DatabaseMappingTableDialogTest, ProgramSelectionsLeaveTheRowsUntilOk)
{
    // One row per outcome: a guess for an unmapped field, a guess over an existing choice, a guess
    // the lists do not have, and no guess at all.
    Rows rows = {AddressFieldHolder("A", "Surname"), AddressFieldHolder("B", "Town", "AddressVO_First_Name"),
                 AddressFieldHolder("C", "Odd"), AddressFieldHolder("D", "Free", "AddressVO_Email")};
    auto dialog = dialogFor(&rows, QStringList{"A"});
    dialog->autoMapFields();
    EXPECT_EQ(dialog->listOf(0)->currentText(), QStringLiteral("Last Name"));
    EXPECT_EQ(dialog->listOf(1)->currentText(), QStringLiteral("City")); // the guess replaces the shown choice
    EXPECT_EQ(dialog->listOf(2)->currentIndex(), 0);                     // a guess the lists lack changes nothing
    EXPECT_TRUE(rows[0].getValue().isNull());
    EXPECT_EQ(rows[1].getValue(), QStringLiteral("AddressVO_First_Name"));
    // The list shows Last Name, but the check reads the rows, and that row is still null.
    EXPECT_TRUE(isRed(dialog->listOf(0)));
    EXPECT_FALSE(dialog->okButton()->isEnabled());

    // Delete shows "no mapping" without touching the row.
    QTest::keyClick(dialog->listOf(3), Qt::Key_Delete);
    EXPECT_EQ(dialog->listOf(3)->currentIndex(), 0);
    EXPECT_EQ(rows[3].getValue(), QStringLiteral("AddressVO_Email"));

    // The user's choice in the list validates; OK writes what the lists show.
    choose(dialog->listOf(0), 2);
    // The list already stood at 2; going Home and down twice makes it a user's choice, which fills
    // the row. OK then copies all four lists: City replaces First Name in the second row, and the
    // last two, at item 0, become null.
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    dialog->okButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(rows[0].getValue(), QStringLiteral("AddressVO_Last_Name"));
    EXPECT_EQ(rows[1].getValue(), QStringLiteral("AddressVO_City"));
    EXPECT_TRUE(rows[2].getValue().isNull());
    EXPECT_TRUE(rows[3].getValue().isNull());
}

TEST(DatabaseMappingTableDialogTest, OkNeverEmptiesARequiredRow)
{
    Rows rows = {AddressFieldHolder("A", "Surname", "AddressVO_Last_Name"), AddressFieldHolder("B", "Town", "AddressVO_City")};
    auto dialog = dialogFor(&rows, QStringList{"A"});
    dialog->show();
    dialog->clearMapping();
    EXPECT_TRUE(dialog->okButton()->isEnabled()); // the rows still hold their values
    // OK first tests what the lists show. As the required row would lose its value, nothing is
    // written: even the free second row keeps City although its list is cleared.
    dialog->okButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(rows[0].getValue(), QStringLiteral("AddressVO_Last_Name"));
    EXPECT_EQ(rows[1].getValue(), QStringLiteral("AddressVO_City"));
    EXPECT_EQ(dialog->errorLabel()->text(), kMissing + QStringLiteral("Surname"));
    EXPECT_TRUE(isRed(dialog->listOf(0)));
    EXPECT_FALSE(dialog->okButton()->isEnabled());

    // The separator item, chosen for a free row, is written as no mapping.
    choose(dialog->listOf(0), 1);
    choose(dialog->listOf(1), 4);
    // With First Name in the required row OK passes, and the separator key that the second row
    // took a moment ago is replaced by null.
    dialog->okButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(rows[0].getValue(), QStringLiteral("AddressVO_First_Name"));
    EXPECT_TRUE(rows[1].getValue().isNull());
}

TEST(DatabaseMappingTableDialogTest, CancelKeepsWhatTheUserChose)
{
    Rows rows = {AddressFieldHolder("A", "Surname")};
    auto dialog = dialogFor(&rows, QStringList{"A"});
    // Item 3, City, enters the row at the moment of choice, and Cancel takes nothing back.
    choose(dialog->listOf(0), 3);
    dialog->cancelButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(rows[0].getValue(), QStringLiteral("AddressVO_City"));
}

TEST(DatabaseMappingTableDialogTest, NameFieldsCannotBeTypedAndHandTheFocusOn)
{
    Rows rows = {AddressFieldHolder("A", "Surname"), AddressFieldHolder("B", "Town")};
    auto dialog = dialogFor(&rows, std::nullopt);
    dialog->show();
    // Focus moves only in an active window, so the test waits for that before it clicks the name
    // field.
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QLineEdit* name = dialog->nameFieldOf(1);
    QTest::keyClicks(name, QStringLiteral("xy"));
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), QStringLiteral("Town"));
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), dialog->listOf(1));
}

TEST(DatabaseMappingTableDialogTest, MissingRowsOrChoicesAreRefused)
{
    Rows rows;
    const QStringList keys;
    EXPECT_THROW(DatabaseMappingTableDialog(nullptr, QString(), nullptr, &keys, {}, QString(), QString(), QString(),
                                            QString(), std::nullopt),
                 IllegalStateException);
    EXPECT_THROW(DatabaseMappingTableDialog(nullptr, QString(), &rows, nullptr, {}, QString(), QString(), QString(),
                                            QString(), std::nullopt),
                 IllegalStateException);
    // A choice without a text cannot be listed.
    Rows one = {AddressFieldHolder("A", "a")};
    const QStringList unlabelled = {"NONE", "NO_TEXT"};
    EXPECT_THROW(DatabaseMappingTableDialog(nullptr, QString(), &one, &unlabelled, kLabels, QString(), QString(),
                                            QString(), QString(), std::nullopt),
                 IllegalArgumentException);
}

TEST(DatabaseMappingTableDialogTest, ScreenshotWithARequiredRow)
{
    Rows rows = {AddressFieldHolder("DB_MAIL", "Mail"), AddressFieldHolder("DB_NAME", "Surname", "AddressVO_Last_Name"),
                 AddressFieldHolder("DB_CITY", "Town", "AddressVO_City"), AddressFieldHolder("DB_FIRST", "Given name"),
                 AddressFieldHolder("DB_NOTE", "Note")};
    auto dialog = dialogFor(&rows, QStringList{"DB_MAIL", "DB_NAME"});
    dialog->resize(720, 360);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(KARVEX_TEST_OUTPUT_DIR)));
    const QString file = QStringLiteral(KARVEX_TEST_OUTPUT_DIR "/database_mapping_dialog.png");
    EXPECT_TRUE(dialog->grab().save(file));
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull());
    // A point 20 pixels left of the middle of the first list, in the dialog's coordinates, which
    // match the grabbed image when one widget unit is one pixel. DB_MAIL is required and unmapped,
    // so it must look red; the limits leave room for a style's shading.
    const QPoint centre = dialog->listOf(0)->mapTo(dialog.get(), dialog->listOf(0)->rect().center() - QPoint(20, 0));
    const QColor shown = shot.pixelColor(centre);
    EXPECT_GT(shown.red(), 180) << shown.name().toStdString();
    EXPECT_LT(shown.green(), 120) << shown.name().toStdString();
}

} // namespace
