#include "UserDefinedFieldSet.h"

#include "ModelPreferences.h"
#include "UserDefinedFieldList.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"

UserDefinedFieldSet UserDefinedFieldSet::copy() const
{
    UserDefinedFieldSet c;
    for (const QString& name : m_values.keys()) {
        const QStringList* list = m_values.find(name);
        if (!list || list->isEmpty())
            continue;
        QStringList kept;
        for (const QString& v : *list) {
            if (!v.isNull())
                kept.append(v);
        }
        c.m_values.put(name, kept);
    }
    return c;
}

void UserDefinedFieldSet::applyDefaults()
{
    PreferenceStore* store = ModelPreferences::storeOrNull();
    if (!store) {
        m_values.clear();
        return;
    }
    std::optional<QList<UserDefinedField>> fields = UserDefinedFieldList::getActive(*store);
    if (!fields) {
        m_values.clear();
        return;
    }
    for (const UserDefinedField& f : *fields) {
        const QString def = JavaString::trim(f.getDefaultValue());
        if (def.isEmpty())
            continue;
        QStringList& list = m_values.valueRef(f.getName());
        if (list.isEmpty())
            list.append(def);
    }
}

void UserDefinedFieldSet::setEntries(QChar separator, const QList<FieldEntry>& entries)
{
    m_values.clear();
    for (const FieldEntry& e : entries)
        add(separator, e);
}

QString UserDefinedFieldSet::getText(const QString& name, QChar separator) const
{
    const QStringList* list = m_values.find(name);
    return list ? join(*list, separator) : QStringLiteral("");
}

void UserDefinedFieldSet::add(const FieldEntry& entry)
{
    m_values.valueRef(entry.getName()).append(entry.getValue());
}

void UserDefinedFieldSet::add(QChar separator, const FieldEntry& entry)
{
    if (separator == QChar(0)) {
        add(entry);
        return;
    }
    const QString& value = entry.getValue();
    QStringList pieces;
    if (!value.isNull()) {
        for (const QString& piece : value.split(separator, Qt::SkipEmptyParts)) {
            const QString t = JavaString::trim(piece);
            if (!t.isEmpty())
                pieces.append(t);
        }
    }
    QStringList& list = m_values.valueRef(entry.getName());
    if (pieces.isEmpty())
        list.append(value);
    else
        list.append(pieces);
}

QString UserDefinedFieldSet::getValueAt(qsizetype index, QChar separator) const
{
    return join(m_values.valueAt(index), separator);
}

QString UserDefinedFieldSet::getNameAt(qsizetype index) const
{
    return m_values.keyAt(index);
}

QList<FieldEntry> UserDefinedFieldSet::toEntries(QChar separator) const
{
    QList<FieldEntry> entries;
    for (qsizetype i = 0; i < m_values.size(); ++i)
        entries.append(FieldEntry(m_values.keyAt(i), join(m_values.valueAt(i), separator)));
    return entries;
}

void UserDefinedFieldSet::reset()
{
    m_values.clear();
    PreferenceStore* store = ModelPreferences::storeOrNull();
    if (!store)
        return;
    for (const QString& name : UserDefinedFieldList::getActiveNames(*store))
        m_values.put(name, QStringList());
}

QString UserDefinedFieldSet::join(const QStringList& list, QChar separator)
{
    if (list.isEmpty())
        return QStringLiteral("");
    if (list.size() == 1)
        return list.first();
    QString out = QStringLiteral("");
    for (const QString& v : list) {
        if (v.isNull())
            continue;
        if (!out.isEmpty())
            out += separator;
        out += v;
    }
    return out;
}
