#pragma once

#include "Memento.h"

/// Reads one list entry from its "part" element; may throw to skip the part.
template <typename T>
class PartReader {
public:
    virtual ~PartReader() = default;
    virtual T read(const Memento& part) = 0;
};

/// Reads the attribute "name" (null when the part has none).
class NameAttributeReader : public PartReader<QString> {
public:
    QString read(const Memento& part) override { return part.getString(QStringLiteral("name")); }
};
