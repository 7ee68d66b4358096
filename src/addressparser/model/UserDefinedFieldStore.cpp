#include "UserDefinedFieldStore.h"

#include "NameValueElementReader.h"
#include "NameValueRowWriter.h"
#include "UserDefinedFieldList.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "util/XmlListCodec.h"

namespace {
const QString kNames = QStringLiteral("userDefinedField_names");
const QString kValues = QStringLiteral("userDefinedField_values");
const QString kDefaults = QStringLiteral("userDefinedField_default_values");
const QString kPicklists = QStringLiteral("userDefinedField_picklist_values");
const QString kActive = QStringLiteral("userDefinedField_active");
const QString kCaseSensitive = QStringLiteral("userDefinedField_caseSensitive");

QStringList readList(const PreferenceStore& store, const QString& key)
{
    NameAttributeReader reader;
    return XmlListCodec::parseList<QString>(reader, store.getString(key));
}

// The lists are written together, but a hand-edited file may hold shorter
// ones: an entry beyond the end reads as absent.
QString entryAt(const QStringList& list, qsizetype i)
{
    return i < list.size() ? list.at(i) : QString();
}

QString trimmedOrEmpty(const QString& s)
{
    const QString t = JavaString::trim(s);
    return t.isNull() ? QStringLiteral("") : t;
}

bool flagAt(const QStringList& list, qsizetype i, bool beyondEnd)
{
    if (i >= list.size())
        return beyondEnd;
    return list.at(i).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString flagText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

QList<UserDefinedField> UserDefinedFieldStore::load(const PreferenceStore& store)
{
    const QStringList names = readList(store, kNames);
    const QStringList values = readList(store, kValues);
    const QStringList defaults = readList(store, kDefaults);
    const QStringList picklists = readList(store, kPicklists);
    const QStringList active = readList(store, kActive);
    const QStringList caseSensitive = readList(store, kCaseSensitive);

    QList<UserDefinedField> fields;
    for (qsizetype i = 0; i < names.size(); ++i) {
        std::optional<QList<FieldEntry>> picklist;
        if (!picklists.isEmpty() && i < picklists.size()) {
            NameValueElementReader reader;
            picklist = XmlListCodec::parseList<FieldEntry>(reader, picklists.at(i));
        }
        fields.append(UserDefinedField(trimmedOrEmpty(names.at(i)), flagAt(active, i, true), flagAt(caseSensitive, i, false),
                                       trimmedOrEmpty(entryAt(values, i)), trimmedOrEmpty(entryAt(defaults, i)),
                                       std::move(picklist)));
    }
    return fields;
}

QString UserDefinedFieldStore::picklistToXml(const std::optional<QList<FieldEntry>>& picklist)
{
    NameValueRowWriter writer;
    return XmlListCodec::toXml<FieldEntry>(picklist.value_or(QList<FieldEntry>()), writer);
}

void UserDefinedFieldStore::save(PreferenceStore& store, const QList<UserDefinedField>& fields)
{
    QStringList names, values, defaults, picklists, active, caseSensitive;
    for (const UserDefinedField& f : fields) {
        names.append(trimmedOrEmpty(f.getName()));
        values.append(trimmedOrEmpty(f.getValue()));
        defaults.append(trimmedOrEmpty(f.getDefaultValue()));
        picklists.append(picklistToXml(f.getPicklist()));
        active.append(flagText(f.isActive()));
        caseSensitive.append(flagText(f.isCaseSensitive()));
    }
    XmlNameAttributeWriter writer;
    store.setValue(kNames, XmlListCodec::toXml<QString>(names, writer));
    store.setValue(kValues, XmlListCodec::toXml<QString>(values, writer));
    store.setValue(kDefaults, XmlListCodec::toXml<QString>(defaults, writer));
    store.setValue(kPicklists, XmlListCodec::toXml<QString>(picklists, writer));
    store.setValue(kActive, XmlListCodec::toXml<QString>(active, writer));
    store.setValue(kCaseSensitive, XmlListCodec::toXml<QString>(caseSensitive, writer));
    UserDefinedFieldList::clearCache();
}
