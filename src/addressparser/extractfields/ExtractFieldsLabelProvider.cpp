/*
 * Turns one row of the mapping table into cell text by column number, with an empty string for an
 * element that holds no row and for a column outside 0 to 2.
 */
#include "ExtractFieldsLabelProvider.h"

#include "ExtractorField.h"
#include "ExtractorFieldsStore.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/RowElement.h"
#include "viewutils/TripleHolder.h"

QString ExtractFieldsLabelProvider::getColumnText(const QVariant& element, int column) const
{
    const TripleHolder* row = RowElement::rowOf<TripleHolder>(element, "TripleHolder");
    if (!row)
        return QStringLiteral("");
    switch (column) {
    case 0:
        return row->first.toString();
    case 1: {
        // A row without a field gives nullptr here and falls through to the prompt, which takes
        // the row's name as argument 0, so a row named Town has Town in its prompt.
        if (ExtractorField* field = row->second.value<ExtractorField*>())
            return ExtractorFieldsStore::labelOf(field);
        return MessageFormat::format(
            AddressParserMessages::getString(QStringLiteral("ExtractFieldsInputDialog_Click_here_to_map_0_")),
            {row->first.toString()});
    }
    case 2:
        return RowElement::isAbsent(row->third) ? QStringLiteral("") : row->third.toString();
    default:
        return QStringLiteral("");
    }
}
