/*
 * Writes an entry's values under the attribute names that HotKeyDefinition reads back, so a name
 * changed here must change there as well.
 */
#include "HotKeySettingWriter.h"

void HotKeySettingWriter::write(Memento& part, const HotKeyApplication& entry)
{
    part.putString(QStringLiteral("enabled"), entry.isEnabled() ? QStringLiteral("true") : QStringLiteral("false"));
    // putString leaves an absent (null) value out.
    part.putString(QStringLiteral("application"), entry.getApplication());
    part.putString(QStringLiteral("modifier"), entry.getModifier());
    part.putString(QStringLiteral("key"), entry.getKey());
}
