#pragma once

#include "WebFormWizardPage.h"
#include "viewutils/TripleHolder.h"

#include <QList>
#include <QStringList>

#include <QComboBox>
#include <QPlainTextEdit>

/// The wizard's paste page: a filled-in web form as label/value lines and
/// the separator between label and value, guessed from the lines.
class ExtractFieldsAutoInputPage : public WebFormWizardPage {
public:
    explicit ExtractFieldsAutoInputPage(ExtractFieldsInputWizard* wizard);

    virtual void pasteFromClipboard();
    virtual void guessSeparatorFromText();
    virtual void selectSeparator(const QStringList& lines);
    /// Cleans the text into lines (a letter or digit in each, no quote
    /// markers), shows them and guesses the separator.
    virtual void setInputText(const QString& text);

    void createControl(QWidget* parent) override;
    bool isPageComplete() override;
    /// The manual page, after giving it one unmapped row per line that holds
    /// the separator; null while the page is incomplete.
    WebFormWizardPage* getNextPage() override;
    bool hasNextPage() const override { return true; }

    /// One row per line holding `separator`: the name up to and including
    /// the separator's first character, no field, the rest trimmed.
    static QList<TripleHolder> rowsOf(const QStringList& lines, const QString& separator);

    QPlainTextEdit* getText() const { return m_text.data(); }
    QComboBox* getSeparatorCombo() const { return m_combo.data(); }

private:
    QPointer<QPlainTextEdit> m_text;
    QPointer<QComboBox> m_combo;
    QList<TripleHolder> m_rows;
};
