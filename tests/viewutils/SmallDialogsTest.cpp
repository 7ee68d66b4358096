/*
 * Exercises two small input dialogs and the helper that completes web addresses in a line edit.
 * The dialogs are configured first, then built with create(), and then driven by clicking their
 * buttons or changing their fields, without running a modal loop. Checks run on each change of a
 * field and steer the error line and the OK button, while the entered values become readable only
 * through OK. Two subclasses override the initial size and the validation to show that create()
 * uses the overrides.
 */
#include "ViewUtilsTestHelpers.h"

#include "util/KvException.h"
#include "viewutils/LabeledValuesDialog.h"
#include "viewutils/TextInputDialog.h"
#include "viewutils/UrlTextCheck.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(TextInputDialogTest, OkReturnsTheTextAndCancelNull)
{
    TextInputDialog dialog(nullptr, QStringLiteral("abc"));
    dialog.setMessage(QStringLiteral("Name"));
    dialog.create();
    dialog.show();
    // The focus reaches the input only once the window has been shown and its events have run.
    QApplication::processEvents();
    EXPECT_EQ(dialog.getInput()->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.getInput());
    EXPECT_EQ(dialog.findChildren<QLabel*>().size(), 1); // no heading
    dialog.getButton(TextInputDialog::OK)->click();
    EXPECT_EQ(dialog.getReturnCode(), TextInputDialog::OK);
    EXPECT_EQ(dialog.getValue(), QStringLiteral("abc"));

    TextInputDialog cancelled(nullptr, QStringLiteral("abc"));
    cancelled.setHeading(QStringLiteral("Heading"));
    cancelled.create();
    // This dialog sets a heading but no message and still has two labels, so the message label is
    // built even without a text.
    EXPECT_EQ(cancelled.findChildren<QLabel*>().size(), 2);
    cancelled.getInput()->setPlainText(QStringLiteral("typed"));
    cancelled.getButton(TextInputDialog::CANCEL)->click();
    EXPECT_EQ(cancelled.getReturnCode(), TextInputDialog::CANCEL);
    // isNull() is used because Qt treats a null string and an empty one as equal: comparing with
    // "" could not tell a cancelled dialog from an empty input.
    EXPECT_TRUE(cancelled.getValue().isNull());
}

TEST(TextInputDialogTest, ReadOnlyErrorLineAndMinimumSize)
{
    TextInputDialog dialog(nullptr, QStringLiteral("fixed"));
    dialog.setEditable(false);
    dialog.setWindowTitleText(QStringLiteral("T"));
    dialog.create();
    EXPECT_TRUE(dialog.getInput()->isReadOnly());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("T"));
    EXPECT_EQ(dialog.minimumSize(), QSize(400, 250));
    // Qt clamps the request to the minimum size, so 100x100 ends up no smaller than 400x250.
    dialog.resize(100, 100);
    EXPECT_GE(dialog.width(), 400);
    EXPECT_GE(dialog.height(), 250);

    dialog.setErrorMessage(QStringLiteral("bad"));
    EXPECT_EQ(dialog.getErrorLine()->text(), QStringLiteral("bad"));
    EXPECT_FALSE(dialog.getButton(TextInputDialog::OK)->isEnabled());
    // The default check accepts any text here: it clears the message and thereby enables OK again.
    dialog.validateInput();
    EXPECT_EQ(dialog.getErrorLine()->text(), QStringLiteral(""));
    EXPECT_TRUE(dialog.getButton(TextInputDialog::OK)->isEnabled());
    dialog.getButton(TextInputDialog::OK)->click();
    EXPECT_EQ(dialog.getValue(), QStringLiteral("fixed"));

    // A change of the input clears the error line.
    TextInputDialog edited(nullptr, QString());
    edited.create();
    edited.setErrorMessage(QStringLiteral("bad"));
    edited.getInput()->insertPlainText(QStringLiteral("x"));
    EXPECT_EQ(edited.getErrorLine()->text(), QStringLiteral(""));
    // Another button id forgets the value and leaves the dialog open.
    edited.buttonPressed(5);
    EXPECT_TRUE(edited.getValue().isNull());
}

class BiggerInput : public TextInputDialog {
public:
    using TextInputDialog::TextInputDialog;
    // Read while create() runs, after construction, which is why the override takes effect; it
    // sets the minimum size as well as the first size.
    QSize getInitialSize() const override { return QSize(600, 500); }
};

TEST(TextInputDialogTest, SubclassSizeIsTheMinimum)
{
    BiggerInput dialog(nullptr, QString());
    dialog.create();
    EXPECT_EQ(dialog.minimumSize(), QSize(600, 500));
}

// Refuses texts holding a blank, to see that the initial text is checked.
class NoBlanksInput : public TextInputDialog {
public:
    using TextInputDialog::TextInputDialog;
    // Runs on each change of the text. A null message means the text is accepted: it empties the
    // error line and enables OK.
    void validateInput() override
    {
        const QString text = getInput()->toPlainText();
        setErrorMessage(text.contains(QLatin1Char(' ')) ? QStringLiteral("no blanks") : QString());
    }
};

TEST(TextInputDialogTest, TheInitialTextIsValidatedOnOpening)
{
    struct Case {
        QString value;
        QString errorLine;
        bool okEnabled;
    };
    // A message kept from before opening stands only while no text was set.
    const Case plainCases[] = {
        {QStringLiteral("abc"), QStringLiteral(""), true},
        {QString(), QStringLiteral("earlier"), false},
    };
    for (const Case& c : plainCases) {
        TextInputDialog dialog(nullptr, c.value);
        // Set before create(), when the message can only be stored. With "abc" the initial text
        // then triggers the check, which clears it; with a null value no text is set, so "earlier"
        // stays and OK is disabled.
        dialog.setErrorMessage(QStringLiteral("earlier"));
        dialog.create();
        EXPECT_EQ(dialog.getErrorLine()->text(), c.errorLine) << c.value.toStdString();
        EXPECT_EQ(dialog.getButton(TextInputDialog::OK)->isEnabled(), c.okEnabled) << c.value.toStdString();
    }
    const Case checkedCases[] = {
        {QStringLiteral("a b"), QStringLiteral("no blanks"), false},
        {QStringLiteral("ab"), QStringLiteral(""), true},
    };
    for (const Case& c : checkedCases) {
        // The same early message is replaced either way: "a b" ends with "no blanks" and OK off,
        // "ab" with an empty line and OK on.
        NoBlanksInput dialog(nullptr, c.value);
        dialog.setErrorMessage(QStringLiteral("earlier"));
        dialog.create();
        EXPECT_EQ(dialog.getErrorLine()->text(), c.errorLine) << c.value.toStdString();
        EXPECT_EQ(dialog.getButton(TextInputDialog::OK)->isEnabled(), c.okEnabled) << c.value.toStdString();
        EXPECT_EQ(dialog.getInput()->toPlainText(), c.value);
    }
}

TEST(LabeledValuesDialogTest, MandatoryBlanksDisableOkAndOkTrims)
{
    LabeledValuesDialog dialog(nullptr, QStringLiteral("Title"), QStringLiteral("Enter"));
    // addValue returns the index by which the field and its value are fetched later; entries are
    // added before create() builds the fields.
    const int name = dialog.addValue(QStringLiteral("Name"), QStringLiteral("   "), true, QStringLiteral("Name missing"));
    const int note = dialog.addValue(QStringLiteral("Note"), QString(), false, QString());
    dialog.create();
    // The optional entry after it turns OK on again (the last check wins).
    EXPECT_TRUE(dialog.getButton(LabeledValuesDialog::OK)->isEnabled());
    EXPECT_EQ(dialog.getErrorLine()->toPlainText(), QStringLiteral("Name missing"));

    LabeledValuesDialog single(nullptr, QString(), QString());
    single.addValue(QStringLiteral("Name"), QStringLiteral("  "), true, QStringLiteral("Name missing"));
    single.create();
    EXPECT_FALSE(single.getButton(LabeledValuesDialog::OK)->isEnabled());
    EXPECT_EQ(single.getErrorLine()->toPlainText(), QStringLiteral("Name missing"));
    // Changing the text is enough to repeat the check, with no focus change or button needed.
    single.getField(0)->setText(QStringLiteral(" x "));
    EXPECT_TRUE(single.getButton(LabeledValuesDialog::OK)->isEnabled());

    dialog.getField(name)->setText(QStringLiteral("  word  "));
    dialog.getField(note)->setText(QStringLiteral("   "));
    // The fields already hold text, but values are taken over only when OK is pressed.
    EXPECT_TRUE(dialog.getValue(name).isNull());
    // click() does nothing on a disabled button, so this relies on OK being enabled by the entries
    // above.
    dialog.getButton(LabeledValuesDialog::OK)->click();
    EXPECT_EQ(dialog.getReturnCode(), LabeledValuesDialog::OK);
    EXPECT_EQ(dialog.getValue(name), QStringLiteral("word"));
    // Trimming leaves nothing of the three blanks, and an optional entry without text is reported
    // as null.
    EXPECT_TRUE(dialog.getValue(note).isNull());
}

TEST(LabeledValuesDialogTest, CancelLeavesEveryValueNull)
{
    LabeledValuesDialog dialog(nullptr, QString(), QString());
    dialog.addValue(QStringLiteral("A"), QStringLiteral("a"), false, QString());
    dialog.addValue(QStringLiteral("B"), QStringLiteral("b"), true, QStringLiteral("B missing"));
    dialog.create();
    dialog.getButton(LabeledValuesDialog::CANCEL)->click();
    EXPECT_EQ(dialog.getReturnCode(), LabeledValuesDialog::CANCEL);
    // Both entries had initial texts, "a" and "b", yet after cancelling neither is returned.
    EXPECT_TRUE(dialog.getValue(0).isNull());
    EXPECT_TRUE(dialog.getValue(1).isNull());
    dialog.setErrorMessage(QString());
    // The dialog was never shown, so isVisible() would be false in any case; isVisibleTo() tells
    // whether the line would appear along with the dialog.
    EXPECT_FALSE(dialog.getErrorLine()->isVisibleTo(&dialog));
}

TEST(UrlTextCheckTest, CompletesTheScheme)
{
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"intranet", "http://intranet"},
        {"  https://intranet  ", "  https://intranet  "},
        {"http://x", "http://x"},
        {"HTTP://intranet", "http://HTTP://intranet"},
        {"  host  ", "http://host"},
        {"", ""},
    };
    for (const Case& c : cases) {
        QLineEdit field(QString::fromUtf8(c.before));
        UrlTextCheck::completeUrl(&field);
        EXPECT_EQ(field.text(), QString::fromUtf8(c.after)) << c.before;
    }
    try {
        UrlTextCheck::completeUrl(nullptr);
        // Reached only when nothing was thrown; without it a missing exception would go unnoticed.
        FAIL() << "no assertion";
    } catch (const IllegalStateException& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Assertion failed: Value of TextConrol is null."));
    }
    EXPECT_THROW(UrlTextCheck::attachTo(nullptr), IllegalStateException);
}

TEST(UrlTextCheckTest, AttachedFieldCompletesOnFocusLoss)
{
    QLineEdit field(QStringLiteral("intranet"));
    UrlTextCheck::attachTo(&field);
    QFocusEvent in(QEvent::FocusIn);
    // Events are sent straight to the field, so it need not be shown or own the focus. Gaining
    // focus must leave the text alone.
    QApplication::sendEvent(&field, &in);
    EXPECT_EQ(field.text(), QStringLiteral("intranet"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&field, &out);
    EXPECT_EQ(field.text(), QStringLiteral("http://intranet"));
}

} // namespace
