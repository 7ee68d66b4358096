/*
 * Builds the paste page and turns its text into table rows. Text given to setInputText() is
 * cleaned, shown and used by selectSeparator() to pick a separator; the page is complete once text
 * and separator are both non-blank. getNextPage() splits the text as it then stands in the editor,
 * so edits by hand count, and gives the manual page the address of m_rows.
 */
#include "ExtractFieldsAutoInputPage.h"

#include "ExtractFieldsInputWizard.h"
#include "ExtractFieldsPasteListener.h"
#include "ManualWebFormFieldsPage.h"
#include "WebFormPasteButtonListener.h"
#include "WebFormPasteListener.h"
#include "WebFormWizardListener.h"
#include "addressparser/input/ClipboardSupport.h"
#include "addressparser/parser/LeadingQuoteRemover.h"
#include "addressparser/parser/TextLineCleaner.h"
#include "util/JavaString.h"
#include "viewutils/HintBox.h"
#include "viewutils/UiHelper.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

ExtractFieldsAutoInputPage::ExtractFieldsAutoInputPage(ExtractFieldsInputWizard* wizard)
    : WebFormWizardPage(wizard, message("ExtractFieldsInputWizardDialog_Automatic_Input_WebForm_Field"),
                        message("ExtractFieldsInputWizardDialog_Paste_your_Field_Value_Data_from_your_WebForm_into_the_textfield"),
                        QStringLiteral(""))
{
}

void ExtractFieldsAutoInputPage::createControl(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QGridLayout(composite);

    m_text = new QPlainTextEdit(composite);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->installEventFilter(new WebFormPasteListener(this, m_text));
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(m_text);
    QAction* paste = menu->addAction(QIcon(UiHelper::getImage(QStringLiteral("copy.gif"))),
                                     message("ExtractFieldsInputWizardDialog_Paste"));
    (new WebFormPasteButtonListener(this, paste))->attach(paste, &QAction::triggered);
    // The signal gives a point in the editor's own coordinates, while popup() expects a global
    // one.
    QObject::connect(m_text, &QWidget::customContextMenuRequested, menu,
                     [menu, text = m_text](const QPoint& at) { menu->popup(text->mapToGlobal(at)); });
    layout->addWidget(m_text, 0, 0, 1, 2);
    layout->setRowStretch(0, 1);

    layout->addWidget(new QLabel(message("ExtractFieldsInputWizardDialog_Field_Value_Separator"), composite), 1, 0);
    m_combo = new QComboBox(composite);
    m_combo->setEditable(true);
    m_combo->setMaxVisibleItems(5);
    m_combo->addItems(QStringList{QStringLiteral("")} + TextLineCleaner::separators());
    // The page starts with no separator chosen, so isPageComplete() stays false until one is
    // guessed, picked or typed.
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(QStringLiteral(""));
    m_combo->setMinimumContentsLength(3);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* selection = new WebFormWizardListener(getWizard(), m_combo);
    selection->attach(m_combo.data(), &QComboBox::activated);
    // The combo and its inner line edit receive events separately, so each gets a filter of its
    // own.
    m_combo->installEventFilter(new ExtractFieldsPasteListener(this, m_combo));
    if (m_combo->lineEdit())
        m_combo->lineEdit()->installEventFilter(new ExtractFieldsPasteListener(this, m_combo));
    layout->addWidget(m_combo, 1, 1, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);

    auto* hint = new HintBox(composite, 400);
    hint->createTextContent(message("ExtractFieldsInputWizardDialog_Desc_Automatic"));
    layout->addWidget(hint, 2, 0, 1, 2);
    setControl(composite);
}

bool ExtractFieldsAutoInputPage::isPageComplete()
{
    // Both pointers are null before createControl() and become null again when the widgets are
    // destroyed.
    if (!m_text || !m_combo)
        return false;
    return !JavaString::trim(m_text->toPlainText()).isEmpty() && !JavaString::trim(m_combo->currentText()).isEmpty();
}

void ExtractFieldsAutoInputPage::pasteFromClipboard()
{
    setInputText(ClipboardSupport::readClipboardText());
}

void ExtractFieldsAutoInputPage::setInputText(const QString& text)
{
    QStringList lines;
    for (const QString& line : TextLineCleaner::keepLinesWithLetterOrDigit(TextLineCleaner::splitLines(text))) {
        const QString cleaned = LeadingQuoteRemover::removeLeadingQuotes(line);
        // A null result drops the line; an empty one that is not null is kept.
        if (!cleaned.isNull())
            lines.append(cleaned);
    }
    if (m_text)
        m_text->setPlainText(lines.join(QLatin1Char('\n')));
    selectSeparator(lines);
}

void ExtractFieldsAutoInputPage::guessSeparatorFromText()
{
    if (m_text)
        selectSeparator(TextLineCleaner::splitLines(m_text->toPlainText()));
}

void ExtractFieldsAutoInputPage::selectSeparator(const QStringList& lines)
{
    const QString separator = TextLineCleaner::countSeparatorLines(lines);
    // Without a guess the combo keeps what it shows, including a separator chosen earlier.
    if (separator.isNull() || !m_combo)
        return;
    // A separator from the list is selected by its index; one that is not listed goes in as typed
    // text.
    const int index = m_combo->findText(separator, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_combo->setCurrentIndex(index);
    else
        m_combo->setEditText(separator);
}

QList<TripleHolder> ExtractFieldsAutoInputPage::rowsOf(const QStringList& lines, const QString& separator)
{
    QList<TripleHolder> rows;
    // indexOf() finds an empty text at position 0, so without this check each non-empty line would
    // be cut after its first character.
    if (separator.isEmpty())
        return rows;
    for (const QString& line : lines) {
        const qsizetype p = line.indexOf(separator);
        if (p < 0)
            continue;
        // Only the first occurrence splits the line: "Time: 10:30" with ":" has p = 4 and gives
        // the name "Time:" and the value "10:30".
        rows.append(TripleHolder(line.left(p + 1), QVariant(), JavaString::trim(line.mid(p + 1))));
    }
    return rows;
}

WebFormWizardPage* ExtractFieldsAutoInputPage::getNextPage()
{
    // Also guards the lines below, since a complete page is one whose m_text and m_combo exist.
    if (!isPageComplete())
        return nullptr;
    // The rows live in a member because the manual page receives a pointer to them; a local list
    // would be gone on return. Each call builds them anew without fields, so mappings made in
    // m_rows before are dropped. The separator is trimmed as in isPageComplete(), so " :" splits
    // at ":".
    m_rows = rowsOf(TextLineCleaner::splitLines(m_text->toPlainText()), JavaString::trim(m_combo->currentText()));
    getWizard()->getManualPage()->setRows(&m_rows);
    return getWizard()->getManualPage();
}
