#include "UserDefinedFieldList.h"

#include "AddressVO.h"
#include "ParserServices.h"
#include "UserDefinedFieldStore.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <mutex>

namespace {
std::mutex& cacheMutex()
{
    static std::mutex m;
    return m;
}

std::optional<QList<UserDefinedField>>& cacheSlot()
{
    static std::optional<QList<UserDefinedField>> c;
    return c;
}

QList<UserDefinedField> loadActiveFrom(const PreferenceStore& store)
{
    QList<UserDefinedField> active;
    for (const UserDefinedField& f : UserDefinedFieldStore::load(store)) {
        if (f.isActive())
            active.append(f);
    }
    return active;
}

const QString kEnabledKey = QStringLiteral("userDefinedField_enabled");
} // namespace

void UserDefinedFieldList::loadActive(const PreferenceStore& store)
{
    QList<UserDefinedField> active = loadActiveFrom(store);
    std::lock_guard<std::mutex> lock(cacheMutex());
    cacheSlot() = std::move(active);
}

std::optional<QList<UserDefinedField>> UserDefinedFieldList::cached(const PreferenceStore& store)
{
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        if (cacheSlot())
            return cacheSlot();
    }
    // Loaded outside the lock: reading the store must not wait on formatting.
    QList<UserDefinedField> active = loadActiveFrom(store);
    std::lock_guard<std::mutex> lock(cacheMutex());
    if (!cacheSlot())
        cacheSlot() = std::move(active);
    return cacheSlot();
}

std::optional<QList<UserDefinedField>> UserDefinedFieldList::getActive(const PreferenceStore& store)
{
    if (!store.getBoolean(kEnabledKey))
        return std::nullopt;
    return cached(store);
}

QStringList UserDefinedFieldList::getActiveNames(const PreferenceStore& store)
{
    QStringList names;
    const std::optional<QList<UserDefinedField>> fields = cached(store);
    for (const UserDefinedField& f : *fields)
        names.append(f.getName());
    return names;
}

void UserDefinedFieldList::clearCache()
{
    std::lock_guard<std::mutex> lock(cacheMutex());
    cacheSlot().reset();
}

std::optional<QString> UserDefinedFieldList::matchDefinition(const UserDefinedField& field, const QString& text)
{
    const QString& pattern = field.getValue();
    // An empty pattern would take every line.
    if (pattern.isEmpty() || text.isEmpty())
        return std::nullopt;
    bool begins;
    if (field.isCaseSensitive())
        begins = text.startsWith(pattern);
    else
        begins = JavaString::toLowerCase(text).startsWith(JavaString::toLowerCase(pattern));
    if (!begins)
        return std::nullopt;
    const QString rest = JavaString::trim(text.mid(pattern.length()));
    return rest.isEmpty() ? QString() : rest;
}

std::optional<FieldEntry> UserDefinedFieldList::matchLine(const QString& line)
{
    if (line.isEmpty())
        return std::nullopt;
    std::optional<QList<UserDefinedField>> fields;
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        fields = cacheSlot();
    }
    if (!fields)
        return std::nullopt;
    for (const UserDefinedField& f : *fields) {
        if (auto value = matchDefinition(f, line))
            return FieldEntry(f.getName(), *value);
    }
    return std::nullopt;
}

std::optional<QList<UserDefinedField>> UserDefinedFieldList::extractFromLines(const PreferenceStore& store,
                                                                              AddressVO& record, LineAnalysis& lines)
{
    if (!store.getBoolean(kEnabledKey))
        return std::nullopt;
    std::optional<QList<UserDefinedField>> fields = cached(store);
    if (!fields || fields->isEmpty())
        return fields;
    for (int i = 0; i < lines.lineCount(); ++i) {
        if (lines.lineCode(i) != 0)
            continue;
        const QString text = lines.lineText(i);
        if (text.isEmpty())
            continue;
        for (const UserDefinedField& f : *fields) {
            if (auto value = matchDefinition(f, text)) {
                record.getUserDefinedFields().add(FieldEntry(f.getName(), *value));
                lines.setLineCode(i, ParserServices::kUserDefinedLineCode);
                break;
            }
        }
    }
    return fields;
}
