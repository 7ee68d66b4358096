#include "ArchiveEntryLookup.h"

#include <zip.h>

namespace {
std::optional<ArchiveEntry> entryAt(zip_t* archive, zip_int64_t index)
{
    const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
    if (!raw)
        return std::nullopt;
    ArchiveEntry entry;
    entry.index = index;
    entry.name = QString::fromUtf8(raw);
    entry.isDirectory = entry.name.endsWith(QLatin1Char('/'));
    return entry;
}
} // namespace

bool ArchiveEntryLookup::equalsIgnoreCase(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar x = a.at(i);
        const QChar y = b.at(i);
        if (x == y)
            continue;
        const QChar ux = x.toUpper();
        const QChar uy = y.toUpper();
        if (ux == uy)
            continue;
        // Some letters only meet in lower case (e.g. the Georgian alphabet).
        if (ux.toLower() != uy.toLower())
            return false;
    }
    return true;
}

std::optional<ArchiveEntry> ArchiveEntryLookup::findEntry(zip* archive, const QString& name, bool ignoreCase)
{
    if (!archive || name.isNull())
        return std::nullopt;
    if (!ignoreCase) {
        const zip_int64_t index = zip_name_locate(archive, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
        return index < 0 ? std::nullopt : entryAt(archive, index);
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const std::optional<ArchiveEntry> entry = entryAt(archive, i);
        if (entry && !entry->isDirectory && equalsIgnoreCase(entry->name, name))
            return entry;
    }
    return std::nullopt;
}
