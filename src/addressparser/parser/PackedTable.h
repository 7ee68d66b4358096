#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>
#include <memory>

/// A read-only text table in one flat block: entries sorted by key, found by
/// binary search where the block lies (a resource mapped with the program),
/// so loading parses nothing and keeps no second copy in Qt containers.
///
/// Block layout (little endian): "KVPT", the entry count (32 bits), one
/// index record per entry (offset of the key in the text area, key length,
/// value length; 32 bits each, lengths in UTF-16 units), then the text area:
/// each key directly followed by its value, in UTF-16.
class PackedTable {
public:
    /// The packed form of `entries`; the build writes it from a properties table.
    static QByteArray pack(const QHash<QString, QString>& entries);
    /// The table of an uncompressed resource ("orv2/..."); an empty table
    /// (logged) when it is missing or damaged.
    static std::shared_ptr<const PackedTable> fromResource(const QString& name);
    /// The table of a block held in memory; empty when the block is damaged.
    static std::shared_ptr<const PackedTable> fromBytes(const QByteArray& block);

    /// The value of `key`, or null.
    QString value(QStringView key) const;
    bool contains(QStringView key) const { return find(key) >= 0; }
    qsizetype size() const { return m_count; }

private:
    PackedTable() = default;
    /// Checks the layout; false leaves the table empty.
    bool attach(const char* data, qsizetype size);
    qsizetype find(QStringView key) const;
    QStringView keyAt(qsizetype i) const;

    QByteArray m_owned; // the block, when it is not mapped with the program
    const uchar* m_index = nullptr;
    const char16_t* m_text = nullptr;
    qsizetype m_count = 0;
};
