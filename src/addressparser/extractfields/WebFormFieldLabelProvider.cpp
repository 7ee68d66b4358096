/*
 * Chooses a cell's text by column; in column 1 an empty list counts like no list, so both show the
 * invitation.
 */
#include "WebFormFieldLabelProvider.h"

#include "WebFormFieldRow.h"
#include "util/Messages.h"

QString WebFormFieldLabelProvider::getColumnText(const WebFormFieldRow& row, int column) const
{
    (void)m_table;
    if (column == 0)
        return row.getLabel();
    if (column == 1) {
        if (row.getIdentifiers() && !row.getIdentifiers()->isEmpty())
            return row.getText();
        return AddressParserMessages::getString(QStringLiteral("ExtractFieldsDisplayDialog2_Click_me_to_enter_identifier"));
    }
    return QStringLiteral("");
}
