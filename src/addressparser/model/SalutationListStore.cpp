/*
 * Converts the salutation/title pairs between a list and the XML text held under one preference
 * key, using the reader and writer classes for the single elements. Saving replaces the whole
 * stored list.
 */
#include "SalutationListStore.h"

#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "util/XmlListCodec.h"

namespace {
const QString kKey = QStringLiteral("address_salutations");
}

QList<StringPair> SalutationListStore::load(const PreferenceStore& store)
{
    SalutationElementReader reader;
    return XmlListCodec::parseList<StringPair>(reader, store.getString(kKey));
}

QStringList SalutationListStore::getSalutations(const PreferenceStore& store)
{
    QStringList out;
    // A pair with a blank salutation is skipped here, although load() still returns it. Duplicates
    // are kept.
    for (const StringPair& p : load(store)) {
        const QString s = JavaString::trim(p.getFirst());
        if (!s.isEmpty())
            out.append(s);
    }
    return out;
}

void SalutationListStore::save(const QList<StringPair>& pairs, PreferenceStore& store)
{
    SalutationTitleElementWriter writer;
    store.setValue(kKey, XmlListCodec::toXml<StringPair>(pairs, writer));
}
