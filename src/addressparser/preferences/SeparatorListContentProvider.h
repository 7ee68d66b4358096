#pragma once

#include "RowListModel.h"
#include "viewutils/SingleFieldHolder.h"

/// The rows of the separator table: the page's list in list order.
class SeparatorListContentProvider : public RowListModel<SingleFieldHolder> {
public:
    SeparatorListContentProvider(const QString& header, QObject* parent)
        : RowListModel<SingleFieldHolder>({header}, QStringList(), &columnText, parent)
    {
    }
    /// The value, empty when there is none; "???" beyond the one column.
    static QString columnText(const SingleFieldHolder& entry, int column)
    {
        if (column != 0)
            return QStringLiteral("???");
        return entry.getValue().isNull() ? QStringLiteral("") : entry.getValue();
    }
};
