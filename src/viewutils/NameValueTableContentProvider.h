#pragma once

#include "viewutils/ListContentProvider.h"

/// The rows of a name/value table: column 0 the name, column 1 the value of
/// each entry (an entry with getName/getValue such as FieldEntry).
template <typename Entry>
class NameValueTableContentProvider : public ListContentProvider<Entry> {
public:
    explicit NameValueTableContentProvider(QObject* parent = nullptr) : ListContentProvider<Entry>(2, parent) {}

protected:
    QString cellText(const Entry& entry, int column) const override
    {
        return column == 0 ? entry.getName() : column == 1 ? entry.getValue() : QString();
    }
};
