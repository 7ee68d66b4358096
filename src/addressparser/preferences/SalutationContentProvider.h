#pragma once

#include "RowListModel.h"
#include "util/StringPair.h"

/// The rows of the salutation table: the page's list in list order.
class SalutationContentProvider : public RowListModel<StringPair> {
public:
    SalutationContentProvider(const QStringList& headers, QObject* parent)
        : RowListModel<StringPair>(headers, QStringList(), &columnText, parent)
    {
    }
    /// Salutation, title (empty when absent), "???" for any other column.
    static QString columnText(const StringPair& pair, int column)
    {
        if (column == 0)
            return pair.getFirst().isNull() ? QStringLiteral("") : pair.getFirst();
        if (column == 1)
            return pair.getSecond().isNull() ? QStringLiteral("") : pair.getSecond();
        return QStringLiteral("???");
    }
};
