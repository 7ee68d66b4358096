/*
 * Makes the cell texts of the tree panel, and holds the shared cases and the cleaning that the
 * table's label provider uses too.
 */
#include "addressparser/export/KeyValueTreeLabelProvider.h"

#include "addressparser/model/IdentifiedItemList.h"

QString KeyValueTreeLabelProvider::cleanUp(const QString& text)
{
    if (text.isNull())
        return QStringLiteral("");
    QString out = text;
    // Each character is replaced singly, so a carriage return and line feed pair becomes a blank
    // and a comma: "a\r\nb" gives "a ,b".
    out.replace(QLatin1Char('\t'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(','));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return out;
}

QString KeyValueTreeLabelProvider::getItemText(const QString& item, int column)
{
    return column == 0 ? QStringLiteral("") : cleanUp(item);
}

std::optional<QString> KeyValueTreeLabelProvider::commonText(const AddressFieldHolder* row, int column)
{
    // This is a filled optional holding a null text, so callers stop here. Past nullopt they may
    // use the row without a null test.
    if (row == nullptr)
        return QString();
    if (column == 0)
        return row->getLabel();
    if (column != 1)
        return QStringLiteral("???");
    return std::nullopt;
}

QString KeyValueTreeLabelProvider::getColumnText(const AddressFieldHolder* row, int column)
{
    if (const std::optional<QString> common = commonText(row, column))
        return *common;
    if (const auto* list = dynamic_cast<const IdentifiedItemList*>(row)) {
        // Empty items at the start leave no leading comma.
        QString text = QStringLiteral("");
        for (const QString& item : list->getItems()) {
            // The test looks at the text so far, not at the item: "", "x", "y" gives "x,y".
            if (!text.isEmpty())
                text += QLatin1Char(',');
            text += cleanUp(item);
        }
        return text;
    }
    return cleanUp(row->getValue());
}
