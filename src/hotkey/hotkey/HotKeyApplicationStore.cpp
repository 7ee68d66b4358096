#include "HotKeyApplicationStore.h"

#include "HotKeyDefinition.h"
#include "HotKeyPreferenceKeys.h"
#include "HotKeySettingWriter.h"

#include "util/PreferenceStore.h"
#include "util/XmlListCodec.h"

QList<HotKeyApplication> HotKeyApplicationStore::fromXml(const QString& text)
{
    HotKeyDefinition reader;
    return XmlListCodec::parseList<HotKeyApplication>(reader, text);
}

QString HotKeyApplicationStore::toXml(const QList<HotKeyApplication>& entries)
{
    HotKeySettingWriter writer;
    return XmlListCodec::toXml<HotKeyApplication>(entries, writer);
}

QList<HotKeyApplication> HotKeyApplicationStore::load(const PreferenceStore& store)
{
    return fromXml(store.getString(HotKeyPreferenceKeys::kApplicationData));
}

void HotKeyApplicationStore::save(PreferenceStore& store, const QList<HotKeyApplication>& entries)
{
    store.setValue(HotKeyPreferenceKeys::kApplicationData, toXml(entries));
}

void HotKeyApplicationStore::setAllEnabled(PreferenceStore& store, bool enabled)
{
    QList<HotKeyApplication> entries = load(store);
    for (HotKeyApplication& entry : entries)
        entry.setEnabled(enabled);
    save(store, entries);
}
