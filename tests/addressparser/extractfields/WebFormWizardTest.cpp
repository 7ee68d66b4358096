/*
 * Walks through the wizard that teaches web-form labels: from the method page, over the automatic
 * page where text is pasted, to the manual page with its mapping table, and on to finish or
 * cancel. The automatic page cleans the text, guesses a separator and has each line cut into a
 * name and an example value, which become rows of name, field and example. Finish needs a mapped
 * row and writes the names as identifiers to the program-wide fields and to the preferences. The
 * last two tests cover the help service and a real parse that uses the taught labels.
 */
#include "WebFormUiSupport.h"

#include "DevToolRun.h"
#include "TestSupport.h"

#include "addressparser/extractfields/ExtractFieldsAutoInputPage.h"
#include "addressparser/extractfields/ExtractFieldsInputDialog.h"
#include "addressparser/extractfields/ExtractFieldsInputWizard.h"
#include "addressparser/extractfields/ExtractFieldsLabelProvider.h"
#include "addressparser/extractfields/ExtractFieldsMethodPage.h"
#include "addressparser/extractfields/ExtractFieldsWizardDialog.h"
#include "addressparser/extractfields/ExtractorField.h"
#include "addressparser/extractfields/FieldInputDialog.h"
#include "addressparser/extractfields/ManualWebFormFieldsPage.h"
#include "addressparser/extractfields/WebFormHelpService.h"
#include "addressparser/input/DataInputHelpListener.h"
#include "util/PreferenceStore.h"
#include "viewutils/ComboBoxCellEditor.h"
#include "viewutils/TableViewer.h"
#include "viewutils/TextCellEditor.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using webformtest::field;

namespace {

/// Edits one cell of the mapping table the way a click does: the column's
/// editor opens over the cell, gets the value and applies it.
void editCell(ExtractFieldsInputDialog* editor, int row, int column, const QVariant& value)
{
    TableViewer* viewer = editor->getTableHelper()->getViewer();
    // A failed ASSERT leaves only this helper, not the test that called it, so later checks of
    // that test still run and may fail as a consequence.
    ASSERT_TRUE(viewer->editElement(viewer->elementAt(row), column));
    // The open editor decides how the value is read: the field column has a combo and takes a
    // position, the name column takes text.
    if (auto* combo = dynamic_cast<ComboBoxCellEditor*>(viewer->activeEditor()))
        combo->getCombo()->setCurrentIndex(value.toInt());
    else if (auto* text = dynamic_cast<TextCellEditor*>(viewer->activeEditor()))
        text->getText()->setText(value.toString());
    viewer->activeEditor()->fireApplyEditorValue();
}

int comboPosition(const char* id)
{
    // Position 0 of the table's combo stands for no field, so the fields start at 1. An id that is
    // not in the list gives -1 + 1 = 0 and would therefore unmap the row instead of failing.
    return 1 + int(ExtractorFieldsStore::fieldIds().indexOf(QLatin1String(id)));
}

struct RecordingHelp : WebFormHelpService {
    QStringList pages;
    void showHelpPage(const QString& page) override { pages.append(page); }
};

class Wizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset before the dialog is built, so that its pages do not meet labels taught by another
        // test.
        webformtest::freshFields();
        m_help = std::make_shared<RecordingHelp>();
        m_dialog = std::make_unique<ExtractFieldsWizardDialog>(nullptr, m_help, &m_prefs);
        m_dialog->show();
    }
    void TearDown() override
    {
        // The dialog goes before the store is reset, because its rows hold pointers to the store's
        // fields.
        m_dialog.reset();
        // The clipboard is shared by the whole application and would carry over into the next
        // test.
        QApplication::clipboard()->clear();
        webformtest::freshFields();
    }

    ExtractFieldsInputWizard* wizard() const { return m_dialog->getWizard(); }
    ExtractFieldsAutoInputPage* autoPage() const { return wizard()->getAutoPage(); }
    ExtractFieldsInputDialog* editor() const { return wizard()->getMappingEditor(); }
    // The cast holds only while the starting page is the method page; nothing checks it at run
    // time.
    auto* methodPage() const { return static_cast<ExtractFieldsMethodPage*>(wizard()->getStartingPage()); }

    void toAutoPage()
    {
        methodPage()->getAutomaticButton()->setChecked(true);
        m_dialog->nextPressed();
        ASSERT_EQ(m_dialog->getCurrentPage(), autoPage());
    }
    void setClipboard(const QString& text)
    {
        // Not deleted here: the clipboard takes ownership of the data.
        auto* data = new QMimeData;
        data->setText(text);
        QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    }
    QStringList names() const
    {
        QStringList list;
        for (const TripleHolder& row : editor()->getRows())
            list.append(row.first.toString());
        return list;
    }

    // Declared ahead of m_dialog, which is given its address, so that it is destroyed after it.
    PreferenceStore m_prefs;
    std::shared_ptr<RecordingHelp> m_help;
    std::unique_ptr<ExtractFieldsWizardDialog> m_dialog;
};

TEST_F(Wizard, StartsOnTheMethodPageWithEveryControlBuilt)
{
    EXPECT_EQ(m_dialog->windowTitle(), "Add WebForm Fields Wizard");
    EXPECT_EQ(m_dialog->size(), QSize(600, 450));
    EXPECT_EQ(m_dialog->getCurrentPage(), wizard()->getStartingPage());
    EXPECT_FALSE(methodPage()->getAutomaticButton()->isChecked());
    EXPECT_FALSE(methodPage()->getManualButton()->isChecked());
    // The mapping editor belongs to a later page but must exist already, as the tests reach it
    // without going there first.
    ASSERT_NE(editor(), nullptr);
    // Next is open although neither method is chosen; no choice counts as manual.
    EXPECT_TRUE(m_dialog->getNextButton()->isEnabled());
    EXPECT_FALSE(m_dialog->getBackButton()->isEnabled());
    EXPECT_FALSE(m_dialog->getFinishButton()->isEnabled());
    EXPECT_TRUE(autoPage()->getDescription().isEmpty());
    m_dialog->helpPressed();
    EXPECT_EQ(m_help->pages, QStringList{"pref_data_input.htm"});
}

TEST_F(Wizard, CtrlVPastesCleanedLinesAndGuessesTheSeparator)
{
    toAutoPage();
    QPlainTextEdit* text = autoPage()->getText();
    text->setFocus();
    // The quote mark and the line of dashes are to be removed along with the final line break,
    // which leaves two lines.
    setClipboard("Name: Miller\n> Company: Acme\n-----\n");
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->toPlainText(), "Name: Miller\nCompany: Acme");
    EXPECT_EQ(autoPage()->getSeparatorCombo()->currentText(), ":");
    EXPECT_TRUE(m_dialog->getNextButton()->isEnabled());

    // Other modifiers are left to the text field itself: no cleaning.
    text->setPlainText("abc");
    text->moveCursor(QTextCursor::End);
    setClipboard("> X: 1");
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(text->toPlainText().startsWith("abc")) << text->toPlainText().toStdString();

    setClipboard("");
    // With nothing on the clipboard, Ctrl+V empties the text, where an ordinary paste would leave
    // it as it was. The separator guessed earlier stays, as there are no lines to guess from.
    QApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->toPlainText(), "");
    EXPECT_EQ(autoPage()->getSeparatorCombo()->currentText(), ":");
}

TEST_F(Wizard, SeparatorGuessAndCompleteness)
{
    toAutoPage();
    QComboBox* combo = autoPage()->getSeparatorCombo();
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentText(), "");
    // Three lines each for ":" and "=": on a tie the colon wins.
    autoPage()->setInputText("a: 1\nb: 2\nc: 3\nd= 4\ne= 5\nf= 6");
    EXPECT_EQ(combo->currentText(), ":");
    // "=" occurs in both lines and "-" in only one, so "=" wins although "-" comes first in the
    // second line.
    autoPage()->setInputText("a= 1\nb- 2 = 3");
    EXPECT_EQ(combo->currentText(), "=");
    // Lines without a separator leave the combo alone.
    autoPage()->setInputText("Miller\nAcme");
    EXPECT_EQ(combo->currentText(), "=");

    combo->setEditText("   ");
    // The page is given a key event to react to after the text was set from code. A space keeps
    // the text blank, and End further down changes nothing, so the separator under test remains
    // what was set.
    QTest::keyClick(combo, Qt::Key_Space);
    EXPECT_FALSE(autoPage()->isPageComplete());
    EXPECT_FALSE(m_dialog->getNextButton()->isEnabled());
    combo->setEditText("#");
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_TRUE(m_dialog->getNextButton()->isEnabled());

    // Return guesses again from what was typed and still breaks the line.
    QPlainTextEdit* text = autoPage()->getText();
    text->setPlainText("x - 1\ny - 2");
    text->moveCursor(QTextCursor::End);
    // The guess must not swallow the key: the combo changes to "-" and the text still gains its
    // line break.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), "-");
    EXPECT_EQ(text->toPlainText(), "x - 1\ny - 2\n");
}

TEST_F(Wizard, NextCutsEachLineAtTheSeparatorAndBackReturnsTheWayItCame)
{
    toAutoPage();
    // Four lines give three rows. "Phone 0711 123" has no colon and is left out, "Email:" has no
    // value and is kept, and the repeated "Lastname:" yields two rows.
    autoPage()->setInputText("Email:\nPhone 0711 123\nLastname: Miller: jr\nLastname: Smith");
    m_dialog->nextPressed();
    ASSERT_EQ(m_dialog->getCurrentPage(), wizard()->getManualPage());
    const QList<TripleHolder>& rows = editor()->getRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].first.toString(), "Email:");
    // Cutting the lines does not map them: even "Email:", which the automatic mapping would
    // recognise, has no field yet.
    EXPECT_FALSE(rows[0].second.isValid());
    EXPECT_EQ(rows[0].third.toString(), "");
    EXPECT_EQ(rows[1].first.toString(), "Lastname:");
    // Only the first colon cuts. It stays with the name, and later ones belong to the value.
    EXPECT_EQ(rows[1].third.toString(), "Miller: jr");
    EXPECT_EQ(rows[2].third.toString(), "Smith");
    EXPECT_FALSE(m_dialog->getNextButton()->isEnabled());
    // The third column gets its title and width from rows with example values; rows entered by
    // hand leave it untitled and narrow.
    EXPECT_EQ(editor()->getTable()->model()->headerData(2, Qt::Horizontal).toString(), "Example Value");
    EXPECT_EQ(editor()->getTable()->columnWidth(2), 150);

    m_dialog->backPressed();
    EXPECT_EQ(m_dialog->getCurrentPage(), autoPage());
    m_dialog->backPressed();
    EXPECT_EQ(m_dialog->getCurrentPage(), wizard()->getStartingPage());
    // Neither choice (as manual) empties the table.
    methodPage()->getAutomaticButton()->setAutoExclusive(false);
    methodPage()->getAutomaticButton()->setChecked(false);
    m_dialog->nextPressed();
    EXPECT_EQ(m_dialog->getCurrentPage(), wizard()->getManualPage());
    EXPECT_TRUE(editor()->getRows().isEmpty());
    EXPECT_EQ(editor()->getTable()->model()->rowCount(), 0);
    // This time the manual page was reached directly, so Back skips the automatic page.
    m_dialog->backPressed();
    EXPECT_EQ(m_dialog->getCurrentPage(), wizard()->getStartingPage());
}

TEST_F(Wizard, FinishFollowsTheMappingAndSaveKeepsEachNameWithOneField)
{
    const QList<TripleHolder> rows{
        TripleHolder(QStringLiteral("Telefon:"), QVariant(), QStringLiteral("089 1")),
        TripleHolder(QStringLiteral("Telefon:"), QVariant(), QStringLiteral("089 2")),
        TripleHolder(QStringLiteral("Firma:"), QVariant(), QStringLiteral("Acme")),
        TripleHolder(QStringLiteral("Kundennr:"), QVariant(), QStringLiteral("4711")),
    };
    wizard()->getManualPage()->setRows(&rows);
    // The rows were set without going through the wizard's pages, so the buttons are brought up to
    // date by hand.
    m_dialog->updateButtons();
    EXPECT_FALSE(m_dialog->getFinishButton()->isEnabled());
    EXPECT_TRUE(editor()->getAutoMapButton()->isEnabled());

    editor()->getAutoMapButton()->click();
    // One mapped row is enough for Finish: "Kundennr:" still has no field.
    EXPECT_TRUE(m_dialog->getFinishButton()->isEnabled());
    // The second "Telefon:" moves on to the second phone field, since all rows are mapped in one
    // go.
    EXPECT_EQ(editor()->getRows()[1].second.value<ExtractorField*>(), field("AddressVO_Phone_2"));
    EXPECT_EQ(editor()->getTable()->model()->index(3, 1).data().toString(), "Click here to map Kundennr:");
    // Clear removes the fields from the rows but keeps the rows, which are edited further below.
    editor()->getClearButton()->click();
    EXPECT_FALSE(m_dialog->getFinishButton()->isEnabled());

    // Map through the table's combo column: both "Telefon:" rows, one name.
    editCell(editor(), 0, 1, comboPosition("AddressVO_Phone"));
    EXPECT_TRUE(m_dialog->getFinishButton()->isEnabled());
    editCell(editor(), 1, 1, comboPosition("AddressVO_Fax"));
    // A blank name is refused and the old one stays, whereas the name with outer blanks in the
    // next edit is accepted and trimmed.
    editCell(editor(), 2, 0, QStringLiteral("  "));
    EXPECT_EQ(editor()->getRows()[2].first.toString(), "Firma:");
    editCell(editor(), 3, 0, QStringLiteral(" Kunde: "));
    EXPECT_EQ(editor()->getRows()[3].first.toString(), "Kunde:");
    EXPECT_EQ(editor()->getTable()->model()->index(0, 1).data().toString(), "Phone");
    // Position 0 takes the field away again and leaves an invalid value, not a null field pointer
    // in the row.
    editCell(editor(), 1, 1, 0);
    EXPECT_FALSE(editor()->getRows()[1].second.isValid());
    editCell(editor(), 1, 1, comboPosition("AddressVO_Fax"));

    m_dialog->finishPressed();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    // Both rows named "Telefon:" are mapped, to Phone and to Fax. The first row wins, so the name
    // ends up with a single field and Fax gets nothing.
    EXPECT_EQ(field("AddressVO_Phone")->getIdentifiers(), QStringList{"Telefon:"});
    EXPECT_TRUE(field("AddressVO_Fax")->getIdentifiers().isEmpty());
    // All 23 fields are written, including those without a label.
    EXPECT_EQ(m_prefs.getString("extractor_fields").count("<part "), 23);
}

TEST_F(Wizard, NewRowsComeFromTheFieldDialogAndRemoveDropsTheSelectedRow)
{
    methodPage()->getManualButton()->setChecked(true);
    m_dialog->nextPressed();
    // Set up before the click, because the click does not return until the dialog is closed.
    webformtest::whenModal<FieldInputDialog>([](FieldInputDialog& d) {
        d.getText()->setText("Fax:");
        // No offset of 1 as in comboPosition: the combo of this dialog starts with the first field
        // and has no entry for none.
        d.getCombo()->setCurrentIndex(int(ExtractorFieldsStore::fieldIds().indexOf("AddressVO_Fax")));
        d.buttonPressed(FieldInputDialog::OK);
    });
    editor()->getNewButton()->click();
    ASSERT_EQ(editor()->getRows().size(), 1);
    EXPECT_EQ(editor()->getRows()[0].second.value<ExtractorField*>(), field("AddressVO_Fax"));
    // A row entered by hand has no example, not even an empty one.
    EXPECT_FALSE(editor()->getRows()[0].third.isValid());
    QTableView* table = editor()->getTable();
    EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(), "");
    EXPECT_EQ(table->columnWidth(2), 50);
    EXPECT_EQ(table->columnWidth(0), 200);
    EXPECT_TRUE(m_dialog->getFinishButton()->isEnabled());

    // A cancelled dialog must add no row, not even one without a name.
    webformtest::whenModal<FieldInputDialog>([](FieldInputDialog& d) { d.buttonPressed(FieldInputDialog::CANCEL); });
    editor()->getNewButton()->click();
    EXPECT_EQ(editor()->getRows().size(), 1);

    EXPECT_FALSE(editor()->getRemoveButton()->isEnabled());
    table->selectRow(0);
    EXPECT_TRUE(editor()->getRemoveButton()->isEnabled());
    editor()->getRemoveButton()->click();
    EXPECT_TRUE(editor()->getRows().isEmpty());
    // Removing the last row takes the selection, the names to map and the mapping with it, so all
    // three buttons go off together.
    EXPECT_FALSE(editor()->getRemoveButton()->isEnabled());
    EXPECT_FALSE(editor()->getAutoMapButton()->isEnabled());
    EXPECT_FALSE(m_dialog->getFinishButton()->isEnabled());
}

TEST_F(Wizard, PopupPasteCleansTheClipboardLinesAndAnImageOnlyClipboardEmptiesTheText)
{
    toAutoPage();
    QPlainTextEdit* text = autoPage()->getText();
    // The page hangs its popup menu under the text field; Paste is triggered through it, without
    // showing the menu.
    auto* menu = text->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* paste = menu->actions().first();
    EXPECT_EQ(paste->text(), "Paste");

    // The quote mark, the blank line and the "-- " line have to go, as with Ctrl+V.
    setClipboard("> Name: Miller\n\n-- \nCompany: Acme\n");
    paste->trigger();
    EXPECT_EQ(text->toPlainText(), "Name: Miller\nCompany: Acme");
    EXPECT_EQ(autoPage()->getSeparatorCombo()->currentText(), ":");
    EXPECT_TRUE(m_dialog->getNextButton()->isEnabled()) << "the buttons follow the pasted text";

    // Has image data but no text, so the paste finds no lines. The old text must not remain as if
    // it had just been pasted.
    auto* image = new QMimeData;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image->setImageData(picture);
    QApplication::clipboard()->setMimeData(image, QClipboard::Clipboard);
    paste->trigger();
    EXPECT_EQ(text->toPlainText(), "");
    EXPECT_EQ(autoPage()->getSeparatorCombo()->currentText(), ":") << "the combo stays";
}

TEST_F(Wizard, NextFromTheAutomaticPageAgainTakesTheTextAsItNowStands)
{
    toAutoPage();
    autoPage()->setInputText("Name: Miller\nPhone: 1");
    m_dialog->nextPressed();
    ASSERT_EQ(names(), (QStringList{"Name:", "Phone:"}));
    m_dialog->backPressed();
    ASSERT_EQ(m_dialog->getCurrentPage(), autoPage());
    // The new text has another separator, so the guess has to change to "=" too. The rows of the
    // first pass are replaced, not added to.
    autoPage()->setInputText("Fax= 2");
    m_dialog->nextPressed();
    ASSERT_EQ(m_dialog->getCurrentPage(), wizard()->getManualPage());
    EXPECT_EQ(names(), QStringList{"Fax="});
    EXPECT_EQ(editor()->getRows()[0].third.toString(), "2");
}

TEST_F(Wizard, RowsWithoutANameAreSkippedAndCancelWritesNothing)
{
    // The nameless row comes first and is mapped as well, so saving has to pass over it and go on
    // to the next row.
    const QList<TripleHolder> rows{
        TripleHolder(QStringLiteral(""), QVariant(), QStringLiteral("x")),
        TripleHolder(QStringLiteral("Telefon:"), QVariant(), QStringLiteral("089 1")),
    };
    wizard()->getManualPage()->setRows(&rows);
    editCell(editor(), 0, 1, comboPosition("AddressVO_Fax"));
    editCell(editor(), 1, 1, comboPosition("AddressVO_Phone"));

    // Cancel first: no labels, nothing in the preferences.
    m_dialog->getCancelButton()->click();
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(field("AddressVO_Phone")->getIdentifiers().isEmpty());
    // Cancel leaves the key unset; it does not write a list of empty fields either.
    EXPECT_TRUE(m_prefs.getString("extractor_fields").isEmpty());

    // Opened again, the same mapping finishes.
    m_dialog->show();
    m_dialog->finishPressed();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(field("AddressVO_Fax")->getIdentifiers().isEmpty()) << "the nameless row";
    EXPECT_EQ(field("AddressVO_Phone")->getIdentifiers(), QStringList{"Telefon:"});
    EXPECT_EQ(m_prefs.getString("extractor_fields").count("<part "), 23);
}

TEST_F(Wizard, RemoveWithoutASelectedRowChangesNothingButIsDisabled)
{
    const QList<TripleHolder> rows{TripleHolder(QStringLiteral("Fax:"), QVariant(), QStringLiteral("1"))};
    wizard()->getManualPage()->setRows(&rows);
    editor()->getTable()->clearSelection();
    QPushButton* remove = editor()->getRemoveButton();
    // Needed for the test to reach the handler at all, since click() does nothing on a disabled
    // button.
    remove->setEnabled(true); // as left behind by a selection that has gone
    remove->click();
    EXPECT_EQ(names(), QStringList{"Fax:"});
    EXPECT_FALSE(remove->isEnabled());
}

TEST(DataInputHelpServiceTest, OpensThePageAskedForAndTheDataInputPageForABlankName)
{
    QStringList opened;
    // The opener is shared by all listeners and refers to the local list, so it has to be cleared
    // before this test returns.
    DataInputHelpListener::setOpener([&opened](const QString& page) { opened << page; });
    DataInputHelpService service;
    // A null and a blank name both fall back to the data input page.
    for (const QString& page : {QStringLiteral("pref_webform.htm"), QString(), QStringLiteral("  ")})
        service.showHelpPage(page);
    DataInputHelpListener::setOpener({});
    service.showHelpPage(QStringLiteral("pref_webform.htm")); // without an opener nothing happens
    EXPECT_EQ(opened, (QStringList{"pref_webform.htm", "pref_data_input.htm", "pref_data_input.htm"}));
}

// Taught through the wizard, saved to a preference file, read by the parse
// of karvex-dev.
TEST_F(Wizard, TaughtLabelsReachTheParseOfKarvexDev)
{
    testsupport::ScopedWorkDir dir;
    const QString file = dir.filePath("taught.properties");
    PreferenceStore prefs(file);
    prefs.setValue(QStringLiteral("parser.company.active"), false); // it would claim any line left
    // The tool is handed the path of the file, so each change to prefs has to be saved before the
    // next run.
    prefs.save();
    // The literal is split after \xbc because a hex escape takes in all hex digits that follow,
    // and the "c" of the word is one.
    const QByteArray mail = "Kontaktformular\nKundennummer: A-4711\nR\xc3\xbc""ckruf: ab 14 Uhr\n";
    const devtool::Result before = devtool::run(dir.path(), {"parse", "--german", "--prefs", file}, mail);
    ASSERT_EQ(before.exitCode, 0) << before.err.toStdString();

    // A dialog of its own is used, since the fixture's writes to m_prefs and not to this file.
    ExtractFieldsWizardDialog dialog(nullptr, nullptr, &prefs);
    static_cast<ExtractFieldsMethodPage*>(dialog.getWizard()->getStartingPage())->getAutomaticButton()->setChecked(true);
    dialog.nextPressed();
    // The example values differ from those in the mail, so the values found at the end can only
    // come from the mail's own lines.
    dialog.getWizard()->getAutoPage()->setInputText(QString::fromUtf8("Kundennummer: 0815\nR\u00fcckruf: morgen"));
    dialog.nextPressed();
    editCell(dialog.getWizard()->getMappingEditor(), 0, 1, comboPosition("AddressVO_Pager"));
    editCell(dialog.getWizard()->getMappingEditor(), 1, 1, comboPosition("AddressVO_Job_Title"));
    dialog.finishPressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    prefs.save();
    devtool::Result r = devtool::run(dir.path(), {"parse", "--german", "--prefs", file}, mail);
    // Taught labels alone change nothing: until the switch below is on, the result equals the run
    // made before teaching.
    EXPECT_EQ(r.text(), before.text());
    prefs.setValue(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED"), true);
    prefs.save();
    r = devtool::run(dir.path(), {"parse", "--german", "--prefs", file}, mail);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The value is what follows the taught label "Kundennummer:" in its line, without the blank
    // between them.
    EXPECT_TRUE(r.lines().contains("AddressVO_Pager=A-4711")) << r.text().toStdString();
    EXPECT_TRUE(r.lines().contains("AddressVO_Job_Title=ab 14 Uhr")) << r.text().toStdString();
}

} // namespace
