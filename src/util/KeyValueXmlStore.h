#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

/// Maps of texts as XML: root "item", one "ENTRY" with attributes "key" and
/// "value" per pair.
namespace KeyValueXmlStore {
/// Pairs in the given order; a pair with a null key or value is left out.
QString toXml(const QList<QPair<QString, QString>>& pairs);
/// Hash order (unspecified).
QString toXml(const QHash<QString, QString>& map);
/// Never fails: unreadable text gives what was read so far (nothing for a
/// parse failure); a later duplicate key wins; an ENTRY without both
/// attributes is left out.
QHash<QString, QString> parse(const QString& xmlText);
}
