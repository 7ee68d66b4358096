#pragma once

#include "RegistryReader.h"

/// The registry of a system that has none: every key is absent.
class AbsentRegistryReader : public RegistryReader {
public:
    QString readValue(quint32 rootKey, const QString& keyPath, const QString& valueName) const override;
    std::optional<QStringList> listSubkeys(quint32 rootKey, const QString& keyPath) const override;
};
