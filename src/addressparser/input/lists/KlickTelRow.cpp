/*
 * Gives the four column texts by an index that counts from 0.
 */
#include "KlickTelRow.h"

QString KlickTelRow::column(int index) const
{
    switch (index) {
    case 0:
        return column1;
    case 1:
        return column2;
    case 2:
        return column3;
    case 3:
        return column4;
    default:
        // Only an index outside 0 to 3 ends here; a column without a field is returned as null
        // above.
        return QStringLiteral("");
    }
}
