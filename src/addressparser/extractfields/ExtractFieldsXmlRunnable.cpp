/*
 * Commits the dialog's edits in a fixed order: the entry still being edited is stored first, then
 * edited labels go to the shared store, then the preference is written.
 */
#include "ExtractFieldsXmlRunnable.h"

#include "ExtractFieldsDisplayDialog.h"
#include "ExtractorFieldsStore.h"
#include "FieldSelectionRunnable.h"

#include <QListWidget>

void ExtractFieldsXmlRunnable::run()
{
    const int current = m_dialog->getList() ? m_dialog->getList()->currentRow() : m_dialog->getSelectedIndex();
    FieldSelectionRunnable(m_dialog, current).run();
    ExtractorFieldsStore& fields = ExtractorFieldsStore::instance();
    for (ExtractorField* field : m_dialog->getFields()) {
        // The lookup keeps a field without an edit apart from one edited to an empty list: the
        // first keeps its labels, the second loses them.
        const auto edited = m_dialog->getEditMap().constFind(field);
        if (edited != m_dialog->getEditMap().constEnd())
            fields.setUniqueIdentifiers(edited.value(), field);
    }
    if (m_dialog->getStore())
        fields.writeIdentifiers(*m_dialog->getStore());
    fields.clearOtherIdentifiers();
}
