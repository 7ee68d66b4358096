#include "viewutils/TableHelperContentProvider.h"

QString TableHelperContentProvider::cellText(const TripleHolder& row, int column) const
{
    const QVariant* cell = column == 0 ? &row.first : column == 1 ? &row.second : column == 2 ? &row.third : nullptr;
    if (cell == nullptr || !cell->isValid() || cell->isNull())
        return QStringLiteral("");
    return cell->toString();
}
