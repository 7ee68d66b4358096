/*
 * Drives the two dialogs that edit the identifier labels of the address fields, the text dialog
 * behind a table cell of the second one, and the dialog that asks for a name and a field. The
 * fields live in the program-wide ExtractorFieldsStore, so the fixture resets it around its tests
 * and seeds a preference with two labels. Both editing dialogs must hold their edits back until
 * okPressed, which writes them to the fields and to the preference; the tests read the results
 * from these two places.
 */
#include "WebFormUiSupport.h"

#include "addressparser/extractfields/ExtractFieldsDisplayDialog.h"
#include "addressparser/extractfields/ExtractFieldsDisplayDialog2.h"
#include "addressparser/extractfields/ExtractorField.h"
#include "addressparser/extractfields/FieldInputDialog.h"
#include "addressparser/extractfields/IdentifierCellEditor.h"
#include "addressparser/extractfields/IdentifierTextDialog.h"
#include "addressparser/extractfields/WebFormFieldsCellModifier.h"
#include "addressparser/extractfields/WebFormFieldsContentProvider.h"
#include "addressparser/extractfields/WebFormFieldsTable.h"
#include "util/PreferenceStore.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using webformtest::field;

namespace {

// Has to match the key under which writeIdentifiers stores the labels, since that call is given
// only the preference store.
const QString kKey = QStringLiteral("extractor_fields");

class IdentifierDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The labels are written to the preference and the store is then reset, so that a dialog
        // has to load them from m_prefs. m_stored keeps the written text for the checks that
        // nothing, or the same again, was saved.
        webformtest::freshFields();
        field("AddressVO_Phone")->setIdentifiers(QStringList{"Tel:"});
        field("AddressVO_Last_Name")->setIdentifiers(QStringList{"Nachname:"});
        ExtractorFieldsStore::instance().writeIdentifiers(m_prefs);
        webformtest::freshFields();
        m_stored = m_prefs.getString(kKey);
    }
    // The store outlives the test, and labels left in it would show up in the next one.
    void TearDown() override { webformtest::freshFields(); }

    // Doubles as the row number in both dialogs, which list the fields in the order of fieldIds().
    // An unknown id gives -1.
    static int indexOf(const char* id) { return int(ExtractorFieldsStore::fieldIds().indexOf(QLatin1String(id))); }

    PreferenceStore m_prefs;
    QString m_stored;
};

TEST_F(IdentifierDialogs, FirstDialogKeepsEditsPerFieldSortedAndUnique)
{
    ExtractFieldsDisplayDialog dialog(nullptr, &m_prefs);
    dialog.create();
    EXPECT_EQ(dialog.getList()->count(), 23);
    EXPECT_EQ(dialog.getSelectedIndex(), 0);
    dialog.getList()->setCurrentRow(indexOf("AddressVO_Fax"));
    // Holds an unsorted list, a blank line, a padded duplicate and a label that already belongs to
    // Phone.
    dialog.getText()->setPlainText("Telefax:\nFax:\n\n  Fax:  \nTel:");
    dialog.getList()->setCurrentRow(indexOf("AddressVO_Phone"));
    EXPECT_EQ(dialog.getText()->toPlainText(), "Tel:");
    // An emptied text is no edit.
    dialog.getText()->setPlainText("   ");
    dialog.getList()->setCurrentRow(indexOf("AddressVO_Fax"));
    // The lines were trimmed, the blank one and the second "Fax:" dropped and the rest sorted.
    // "Tel:" is still here, because clashes between fields are settled only on OK.
    EXPECT_EQ(dialog.getText()->toPlainText(), "Fax:\nTel:\nTelefax:");
    // Nothing reached the fields or the preference before OK.
    EXPECT_TRUE(field("AddressVO_Fax")->getIdentifiers().isEmpty());
    EXPECT_EQ(m_prefs.getString(kKey), m_stored);

    dialog.okPressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(field("AddressVO_Phone")->getIdentifiers(), QStringList{"Tel:"});
    // "Tel:" stays with Phone and is taken out of the Fax labels.
    EXPECT_EQ(field("AddressVO_Fax")->getIdentifiers(), (QStringList{"Fax:", "Telefax:"}));
    // A second store instance reads the preference afresh, so this passes only if the labels were
    // really saved and not just set on the shared fields.
    ExtractorFieldsStore reread;
    reread.readIdentifiers(m_prefs);
    EXPECT_EQ(reread.getField("AddressVO_Fax")->getIdentifiers(), (QStringList{"Fax:", "Telefax:"}));
}

TEST_F(IdentifierDialogs, CancelInEitherDialogLeavesEverythingAsItWas)
{
    {
        ExtractFieldsDisplayDialog dialog(nullptr, &m_prefs);
        dialog.create();
        dialog.getList()->setCurrentRow(indexOf("AddressVO_Phone"));
        dialog.getText()->setPlainText("Telefon:");
        // Leaving the row lets the dialog take up the edit, so that reject has something to
        // discard.
        dialog.getList()->setCurrentRow(0);
        dialog.reject();
    }
    {
        ExtractFieldsDisplayDialog2 dialog(nullptr, &m_prefs);
        dialog.create();
        dialog.getTable()->getCellModifier()->modify(&dialog.getRows()[indexOf("AddressVO_Phone")],
                                                     WebFormFieldsTable::identifierTitle(), QStringLiteral("Phone:"));
        dialog.reject();
    }
    EXPECT_EQ(m_prefs.getString(kKey), m_stored);
    EXPECT_EQ(field("AddressVO_Phone")->getIdentifiers(), QStringList{"Tel:"});
}

TEST_F(IdentifierDialogs, SecondDialogClearsEmptiedRowsAndGivesEachLabelOneField)
{
    ExtractFieldsDisplayDialog2 dialog(nullptr, &m_prefs);
    dialog.create();
    ASSERT_EQ(dialog.getRows().size(), 23);
    // These references point into the dialog's own row list, so they show what the modifier
    // changes, as long as the list is not resized.
    WebFormFieldRow& phone = dialog.getRows()[indexOf("AddressVO_Phone")];
    WebFormFieldRow& fax = dialog.getRows()[indexOf("AddressVO_Fax")];
    WebFormFieldRow& last = dialog.getRows()[indexOf("AddressVO_Last_Name")];
    WebFormFieldsCellModifier* modifier = dialog.getTable()->getCellModifier();
    const QString property = WebFormFieldsTable::identifierTitle();
    EXPECT_EQ(phone.getText(), "Tel:");

    // Both kinds of line break split the text, and the blank line and the second "Name" go. Case
    // counts: "name" is a label of its own and sorts behind "Tel:", as capitals come first.
    modifier->modify(&fax, property, QStringLiteral("Name\r\nname\n\nName\nTel:"));
    EXPECT_EQ(*fax.getIdentifiers(), (QStringList{"Name", "Tel:", "name"}));
    modifier->modify(&last, property, QStringLiteral("  \n "));
    // Blank text leaves the row without a list at all, not with an empty one; the table then shows
    // its click prompt.
    EXPECT_FALSE(last.getIdentifiers().has_value());
    // Neither an edit of the other column nor a value that is not text may fill the row; 42 merely
    // converted to a string would have become the label "42".
    modifier->modify(&last, WebFormFieldsTable::fieldsTitle(), QStringLiteral("x"));
    modifier->modify(&last, property, 42);
    EXPECT_FALSE(last.getIdentifiers().has_value());

    auto* model = dialog.getTable()->getContentProvider();
    const int lastRow = indexOf("AddressVO_Last_Name");
    EXPECT_EQ(model->index(lastRow, 1).data().toString(), "(Click me to enter identifier)");
    EXPECT_EQ(model->index(indexOf("AddressVO_Fax"), 1).data().toString(), "Name, Tel:, name");
    EXPECT_EQ(model->index(lastRow, 0).data().toString(), ExtractorFieldsStore::labelOf(field("AddressVO_Last_Name")));

    dialog.okPressed();
    // The phone row comes first and keeps "Tel:".
    EXPECT_EQ(field("AddressVO_Phone")->getIdentifiers(), QStringList{"Tel:"});
    EXPECT_EQ(field("AddressVO_Fax")->getIdentifiers(), (QStringList{"Name", "name"}));
    EXPECT_TRUE(field("AddressVO_Last_Name")->getIdentifiers().isEmpty());
    EXPECT_NE(m_prefs.getString(kKey), m_stored);
}

TEST_F(IdentifierDialogs, SecondDialogOkWithoutEditsRewritesTheSameLabels)
{
    ExtractFieldsDisplayDialog2 dialog(nullptr, &m_prefs);
    dialog.create();
    // Emptied after the dialog has loaded its rows, so the final check can hold only if okPressed
    // writes even without an edit.
    m_prefs.setValue(kKey, QStringLiteral(""));
    dialog.okPressed();
    EXPECT_EQ(m_prefs.getString(kKey), m_stored);
}

TEST_F(IdentifierDialogs, IdentifierCellDialogAnswersTheTextOrNothing)
{
    ExtractFieldsDisplayDialog2 owner(nullptr, &m_prefs);
    WebFormFieldRow row(field("AddressVO_Fax"), QStringLiteral("Fax"), QStringList{"A", "B"}, &owner);
    // Has to be set up before openDialogBox, which does not return until the modal dialog is
    // closed.
    webformtest::whenModal<IdentifierTextDialog>([](IdentifierTextDialog& d) {
        EXPECT_EQ(d.getInput()->toPlainText(), "A\nB");
        EXPECT_EQ(d.windowTitle(), "Identifier Dialog");
        d.getInput()->setPlainText("C\nA");
        d.buttonPressed(IdentifierTextDialog::OK);
    });
    // The answer is the text as typed, unsorted; cleaning is left to the cell modifier.
    EXPECT_EQ(IdentifierCellEditor::openDialogBox(nullptr, row), std::optional<QString>(QStringLiteral("C\nA")));
    webformtest::whenModal<IdentifierTextDialog>([](IdentifierTextDialog& d) {
        d.getInput()->setPlainText("changed");
        d.buttonPressed(IdentifierTextDialog::CANCEL);
    });
    EXPECT_FALSE(IdentifierCellEditor::openDialogBox(nullptr, row).has_value());
    // openDialogBox only reports the text and leaves the row alone, even after the answer "C\nA"
    // above.
    EXPECT_EQ(*row.getIdentifiers(), (QStringList{"A", "B"}));
}

TEST(FieldInputDialogTest, AnswersTheTypedNameAndPositionOrNothing)
{
    const QStringList items{"Address", "Zip City", "Salutation"};
    {
        FieldInputDialog dialog(nullptr, items);
        dialog.create();
        EXPECT_EQ(dialog.getCombo()->count(), 3);
        dialog.getText()->setText("x");
        // Typing and then clearing must leave OK enabled, because an empty name is a valid answer.
        dialog.getText()->clear();
        EXPECT_TRUE(dialog.getOkButton()->isEnabled());
        dialog.buttonPressed(FieldInputDialog::OK);
        // Null is kept for a cancelled dialog, so an empty answer has to be a non-null string. The
        // equality check below could not tell the two apart.
        EXPECT_FALSE(dialog.getValue().isNull());
        EXPECT_EQ(dialog.getValue(), "");
        EXPECT_EQ(dialog.getSelectionIndex(), 0);
    }
    {
        FieldInputDialog dialog(nullptr, items);
        dialog.create();
        dialog.getText()->setText(" Fax: ");
        dialog.getCombo()->setCurrentIndex(2);
        dialog.buttonPressed(FieldInputDialog::OK);
        // The name is returned with its blanks; the dialog does not trim.
        EXPECT_EQ(dialog.getValue(), " Fax: ");
        EXPECT_EQ(dialog.getSelectionIndex(), 2);
    }
    {
        FieldInputDialog dialog(nullptr, items);
        dialog.create();
        dialog.getText()->setText("Fax:");
        dialog.buttonPressed(FieldInputDialog::CANCEL);
        EXPECT_TRUE(dialog.getValue().isNull());
        // After Cancel the position is -1, although the combo had an entry selected.
        EXPECT_EQ(dialog.getSelectionIndex(), -1);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

} // namespace
