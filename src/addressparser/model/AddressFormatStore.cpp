/*
 * Moves the format table between memory and the single XML text kept in the preference store.
 */
#include "AddressFormatter.h"

#include "util/JavaString.h"
#include "util/KeyValueXmlStore.h"
#include "util/PreferenceStore.h"

namespace {
const QString kKey = QStringLiteral("AddressFormat");
}

void AddressFormatStore::load(const PreferenceStore& store, FormatTable& table)
{
    const QString text = JavaString::trim(store.getString(kKey));
    // Blank text means no stored formats, so the parser is not called and the table stays as it
    // was.
    if (text.isEmpty())
        return;
    const QHash<QString, QString> pairs = KeyValueXmlStore::parse(text);
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it)
        table.insert(it.key(), it.value());
}

void AddressFormatStore::save(PreferenceStore& store, const FormatTable& table)
{
    // load reads this empty text back as no formats.
    if (table.isEmpty()) {
        store.setValue(kKey, QStringLiteral(""));
        return;
    }
    store.setValue(kKey, KeyValueXmlStore::toXml(table));
}
