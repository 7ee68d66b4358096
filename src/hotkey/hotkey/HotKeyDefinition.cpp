/*
 * Copies the four strings of a stored part into an entry; names are taken unchecked, since
 * HotKeyManager::selectRegistrable drops unknown ones before a registration.
 */
#include "HotKeyDefinition.h"

HotKeyApplication HotKeyDefinition::read(const Memento& part)
{
    const QString enabled = part.getString(QStringLiteral("enabled"));
    HotKeyApplication entry;
    entry.setEnabled(!enabled.isNull() && enabled.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    entry.setApplication(part.getString(QStringLiteral("application")));
    entry.setModifier(part.getString(QStringLiteral("modifier")));
    entry.setKey(part.getString(QStringLiteral("key")));
    return entry;
}
