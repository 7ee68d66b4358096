/*
 * Converts field labels to the text of one preference and back. XmlListCodec handles the list,
 * while the part reader and writer handle the single fields.
 */
#include "ExtractorFieldsXml.h"

#include "ExtractorField.h"
#include "ExtractorFieldPartReader.h"
#include "ExtractorFieldPartWriter.h"
#include "ExtractorFieldsStore.h"
#include "util/PreferenceStore.h"
#include "util/XmlListCodec.h"

bool ExtractorFieldsXml::readIdentifiers(const QList<ExtractorField*>& fields, PreferenceStore& store)
{
    const QString text = store.getString(QLatin1String(ExtractorFieldsStore::PREFERENCE_KEY));
    if (text.isEmpty())
        return false;
    QHash<QString, ExtractorField*> byId;
    for (ExtractorField* field : fields) {
        if (field)
            byId.insert(field->getId(), field);
    }
    ExtractorFieldPartReader reader(byId);
    // The reader changes the fields directly, so the parsed result is not used. Fields without a
    // part keep their labels.
    XmlListCodec::parseList(reader, text);
    // Tells that a text was present, not that a part matched.
    return true;
}

void ExtractorFieldsXml::writeIdentifiers(const QList<ExtractorField*>& fields, PreferenceStore& store)
{
    ExtractorFieldPartWriter writer;
    store.setValue(QLatin1String(ExtractorFieldsStore::PREFERENCE_KEY), XmlListCodec::toXml(fields, writer));
}
