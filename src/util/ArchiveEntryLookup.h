#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

struct zip; // libzip's archive handle (zip_t)

/// One entry of a ZIP archive as the lookup returns it.
struct ArchiveEntry {
    qint64 index = -1;
    QString name;
    bool isDirectory = false;
};

/// Name lookup in an open ZIP file, either exact or case-insensitive.
class ArchiveEntryLookup {
public:
    ArchiveEntryLookup() = delete;

    /// Without ignoreCase: the archive's own exact lookup. With it: the first
    /// file entry, in archive order, whose name equals the name ignoring case;
    /// directory entries never match. An absent name matches nothing.
    static std::optional<ArchiveEntry> findEntry(zip* archive, const QString& name, bool ignoreCase);

    /// Equal ignoring case unit by unit: upper case first, then lower case.
    static bool equalsIgnoreCase(const QString& a, const QString& b);
};
