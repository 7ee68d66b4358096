/*
 * Switches the first label dialog between fields in two steps: the typed text is stored under the
 * old selection, then the labels of the new one are loaded. The dialog's edit map carries the
 * typed labels from one run to the next.
 */
#include "FieldSelectionRunnable.h"

#include "ExtractFieldsDisplayDialog.h"
#include "ExtractorField.h"
#include "IdentifierLines.h"
#include "util/JavaString.h"

#include <QPlainTextEdit>

void FieldSelectionRunnable::run()
{
    QPlainTextEdit* text = m_dialog->getText();
    const QList<ExtractorField*>& fields = m_dialog->getFields();
    const int selected = m_dialog->getSelectedIndex();
    if (selected >= 0 && selected < fields.size() && text) {
        const QString typed = JavaString::trim(text->toPlainText());
        // An emptied text is no edit: the field keeps what it had.
        if (!typed.isEmpty())
            m_dialog->getEditMap().insert(fields.at(selected), IdentifierLines::parse(typed));
    }
    // Must follow the store above, which still needs the old index.
    m_dialog->setSelectedIndex(m_index);
    if (m_index < 0 || m_index >= fields.size() || !text)
        return;
    ExtractorField* field = fields.at(m_index);
    // Labels edited earlier in this dialog win over the field's own.
    const auto edited = m_dialog->getEditMap().constFind(field);
    const QStringList shown = edited != m_dialog->getEditMap().constEnd() ? edited.value() : field->getIdentifiers();
    QString joined;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (i > 0)
            joined += QLatin1Char('\n');
        joined += shown.at(i);
    }
    text->setPlainText(JavaString::trim(joined));
}
