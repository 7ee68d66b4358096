/*
 * Passes each row's labels to the shared store in row order, then saves them if the dialog has a
 * preference store.
 */
#include "ExtractFieldsXmlRunnable2.h"

#include "ExtractFieldsDisplayDialog2.h"
#include "ExtractorFieldsStore.h"

void ExtractFieldsXmlRunnable2::run()
{
    ExtractorFieldsStore& fields = ExtractorFieldsStore::instance();
    for (const WebFormFieldRow& row : m_dialog->getRows()) {
        if (row.getField())
            fields.setUniqueIdentifiers(row.getIdentifiers(), row.getField());
    }
    if (m_dialog->getStore())
        fields.writeIdentifiers(*m_dialog->getStore());
    // Needed when there is no preference store; writeIdentifiers has otherwise emptied the map
    // already.
    fields.clearOtherIdentifiers();
}
