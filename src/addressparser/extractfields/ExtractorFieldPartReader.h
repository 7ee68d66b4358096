#pragma once

#include "util/PartReader.h"

#include <QHash>
#include <QString>

class ExtractorField;

/// Sets the labels of the field a "part" names ("addressModelField") from
/// its "identifier" children; a part naming no known field changes nothing.
/// The answer carries no value.
class ExtractorFieldPartReader : public PartReader<bool> {
public:
    explicit ExtractorFieldPartReader(QHash<QString, ExtractorField*> byId) : m_byId(std::move(byId)) {}
    bool read(const Memento& part) override;

private:
    QHash<QString, ExtractorField*> m_byId;
};
