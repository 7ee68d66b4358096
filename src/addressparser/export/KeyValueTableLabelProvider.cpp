/*
 * Gives the table panel its cell texts: shared cases come from the tree's label provider, lists
 * are joined here and plain values are cleaned.
 */
#include "addressparser/export/KeyValueTableLabelProvider.h"

#include "addressparser/export/KeyValueTreeLabelProvider.h"
#include "addressparser/model/IdentifiedItemList.h"

QString KeyValueTableLabelProvider::getColumnText(const AddressFieldHolder* row, int column)
{
    if (const std::optional<QString> common = KeyValueTreeLabelProvider::commonText(row, column))
        return *common;
    if (const auto* list = dynamic_cast<const IdentifiedItemList*>(row)) {
        // The items as they are; an absent item leaves its place empty.
        QString text = QStringLiteral("");
        const QStringList& items = list->getItems();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (!items.at(i).isNull())
                text += items.at(i);
            // The comma depends on position, not on content, so the items "a", null, "b" give
            // "a,,b".
            if (i + 1 < items.size())
                text += QLatin1Char(',');
        }
        return text;
    }
    return KeyValueTreeLabelProvider::cleanUp(row->getValue());
}
