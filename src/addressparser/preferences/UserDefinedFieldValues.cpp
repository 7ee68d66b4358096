/*
 * Folds fields read from elsewhere into the stored definitions, matching them by lower-cased name,
 * and saves the result. mergeMetaData does this on the calling thread and queues only the notice
 * for the GUI thread.
 */
#include "UserDefinedFieldValues.h"

#include "PreferenceDialogMetaData.h"
#include "ReadMetaDataDialog.h"
#include "addressparser/model/UserDefinedFieldStore.h"
#include "util/JavaString.h"
#include "viewutils/GuiThread.h"

#include <QHash>
#include <memory>

UserDefinedFieldValues::MergeResult UserDefinedFieldValues::merge(PreferenceStore& store,
                                                                 const QList<UserDefinedField>& incoming)
{
    MergeResult result;
    QList<UserDefinedField> fields = UserDefinedFieldStore::load(store);
    // Lines are taken by the first matching definition in stored order, so
    // the stored order stays and a name is one field whatever its case.
    QHash<QString, qsizetype> byName;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString key = JavaString::toLowerCase(fields[i].getName());
        if (!byName.contains(key))
            byName.insert(key, i);
    }
    for (const UserDefinedField& field : incoming) {
        const QString key = JavaString::toLowerCase(field.getName());
        const auto known = byName.constFind(key);
        if (known == byName.constEnd()) {
            result.newNames += field.getName() + QLatin1Char('\n');
            // The size before the append is the index the new field will get, so this has to come
            // first. Registering it also catches repeats: if "Title" and "TITLE" arrive and
            // neither is stored, the first is listed as new, the second as updated, and one field
            // results.
            byName.insert(key, fields.size());
            fields.append(field);
            continue;
        }
        result.updatedNames += field.getName() + QLatin1Char('\n');
        // Starting from the incoming field brings in its pick list and its spelling of the name;
        // the user's own settings are then copied back over it.
        UserDefinedField merged = field;
        const UserDefinedField& stored = fields[*known];
        merged.setActive(stored.isActive());
        merged.setCaseSensitive(stored.isCaseSensitive());
        merged.setDefaultValue(stored.getDefaultValue());
        merged.setValue(stored.getValue());
        fields[*known] = merged;
    }
    UserDefinedFieldStore::save(store, fields);
    return result;
}

void UserDefinedFieldValues::mergeMetaData(PreferenceStore& store, PreferenceDialogBase* preferenceDialog,
                                           const QList<UserDefinedField>& incoming)
{
    mergeMetaData(store, preferenceDialog ? std::make_shared<PreferenceDialogMetaData>(preferenceDialog) : nullptr,
                  incoming);
}

void UserDefinedFieldValues::mergeMetaData(PreferenceStore& store,
                                           std::shared_ptr<MetaDataPreferenceDialog> preferenceDialog,
                                           const QList<UserDefinedField>& incoming)
{
    if (incoming.isEmpty())
        return;
    const MergeResult result = merge(store, incoming);
    auto notice = std::make_shared<ReadMetaDataDialog>(std::move(preferenceDialog), result.newNames, result.updatedNames);
    // The lambda holds a shared pointer, which keeps the notice alive until the GUI thread runs
    // it.
    GuiThread::asyncExec([notice]() { notice->run(); });
}
