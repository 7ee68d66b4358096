#pragma once

#include "Memento.h"

/// Fills a new, empty "part" element from one list entry; may throw, which
/// leaves that part empty.
template <typename T>
class PartWriter {
public:
    virtual ~PartWriter() = default;
    virtual void write(Memento& part, const T& value) = 0;
};

/// Writes the attribute "name"; a null text leaves the part empty.
class XmlNameAttributeWriter : public PartWriter<QString> {
public:
    void write(Memento& part, const QString& value) override { part.putString(QStringLiteral("name"), value); }
};
