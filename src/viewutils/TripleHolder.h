#pragma once

#include <QVariant>

/// Three references set together, read and written directly by their users.
/// In the field-mapping tables: the text of column 0, the chosen entry of
/// column 1 (or nothing), the text of column 2 (or nothing).
class TripleHolder {
public:
    TripleHolder() = default;
    TripleHolder(QVariant firstValue, QVariant secondValue, QVariant thirdValue)
        : first(std::move(firstValue)), second(std::move(secondValue)), third(std::move(thirdValue))
    {
    }

    QVariant first;
    QVariant second;
    QVariant third;
};
