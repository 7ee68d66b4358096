#include "AbsentRegistryReader.h"

QString AbsentRegistryReader::readValue(quint32, const QString&, const QString&) const
{
    return QString();
}

std::optional<QStringList> AbsentRegistryReader::listSubkeys(quint32, const QString&) const
{
    return std::nullopt;
}
