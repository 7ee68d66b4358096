#include "KeyValueXmlStore.h"

#include "XmlMemento.h"

#include <new>

namespace KeyValueXmlStore {

QString toXml(const QList<QPair<QString, QString>>& pairs)
{
    auto root = XmlMemento::createWriteRoot(QStringLiteral("item"));
    for (const auto& p : pairs) {
        if (p.first.isNull() || p.second.isNull())
            continue;
        MementoPtr entry = root->createChild(QStringLiteral("ENTRY"));
        entry->putString(QStringLiteral("key"), p.first);
        entry->putString(QStringLiteral("value"), p.second);
    }
    return root->toXmlText();
}

QString toXml(const QHash<QString, QString>& map)
{
    QList<QPair<QString, QString>> pairs;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        pairs.append({it.key(), it.value()});
    return toXml(pairs);
}

QHash<QString, QString> parse(const QString& xmlText)
{
    QHash<QString, QString> map;
    if (xmlText.isEmpty())
        return map;
    try {
        auto root = XmlMemento::createReadRoot(xmlText);
        for (const MementoPtr& entry : root->getChildren(QStringLiteral("ENTRY"))) {
            const QString key = entry->getString(QStringLiteral("key"));
            const QString value = entry->getString(QStringLiteral("value"));
            if (!key.isNull() && !value.isNull())
                map.insert(key, value);
        }
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        // A damaged document reads as what could be read.
    }
    return map;
}

} // namespace KeyValueXmlStore
