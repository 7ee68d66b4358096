#pragma once

#include "util/StringPair.h"
#include "viewutils/RowComparator.h"

/// Orders salutation pairs by the salutation (column 0) or the title
/// (column 1), an absent text first; other columns compare equal.
class SalutationSorter : public RowComparator {
public:
    explicit SalutationSorter(int column) : m_column(column) {}
    int compareRows(const QVariant& e1, const QVariant& e2) const override
    {
        if (m_column != 0 && m_column != 1)
            return 0;
        return compareTexts(textOf(e1), textOf(e2));
    }

private:
    QString textOf(const QVariant& element) const
    {
        const StringPair* pair = RowElement::rowOf<StringPair>(element, "StringPair");
        if (pair == nullptr)
            return QString();
        return m_column == 0 ? pair->getFirst() : pair->getSecond();
    }
    int m_column;
};
