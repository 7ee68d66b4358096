/*
 * Reads and writes the value of the separator entry behind a table cell.
 */
#include "SeparatorCellModifier.h"

#include "SeparatorTableViewer.h"
#include "util/JavaString.h"
#include "viewutils/RowElement.h"

QVariant SeparatorCellModifier::getValue(const QVariant& element, const QString&) const
{
    const SingleFieldHolder* entry = RowElement::rowOf<SingleFieldHolder>(element, "SingleFieldHolder");
    return entry == nullptr || entry->getValue().isNull() ? QStringLiteral("") : entry->getValue();
}

void SeparatorCellModifier::modify(const QVariant& element, const QString& property, const QVariant& value)
{
    SingleFieldHolder* entry = RowElement::rowOf<SingleFieldHolder>(element, "SingleFieldHolder");
    if (entry != nullptr && property == m_viewer->valueProperty()) {
        const QString trimmed = JavaString::trim(value.toString());
        // Blank input is stored as a null string, while " ; " becomes ";".
        entry->setValue(trimmed.isEmpty() ? QString() : trimmed);
    }
    // The cells are refreshed even when the row or property did not match and nothing was stored.
    m_viewer->refreshCells();
}
