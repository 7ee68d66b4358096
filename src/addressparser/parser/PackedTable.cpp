/*
 * Writes a hash of texts into one flat block and answers lookups straight from such a block. Both
 * loaders pass their block through attach, which checks the ranges once so that later reads need
 * no checks of their own. A table whose block failed keeps a count of zero, so a lookup ends
 * before it touches the pointers. The search depends on the key order that pack wrote, so the sort
 * there and compareUnits must change together.
 */
#include "PackedTable.h"

#include "util/AppLogger.h"

#include <QFile>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr char kMagic[4] = {'K', 'V', 'P', 'T'};
constexpr qsizetype kHeader = 8;
constexpr qsizetype kRecord = 12;

void putLe32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 le32(const uchar* at)
{
    return qFromLittleEndian<quint32>(at);
}

// The order of the packed keys (UTF-16 units, a shorter text before the
// longer one it begins): the order QString sorts them in, compared inline
// because the keys are short and one lookup compares a dozen of them.
int compareUnits(QStringView a, QStringView b)
{
    const char16_t* p = a.utf16();
    const char16_t* q = b.utf16();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] != q[i])
            return p[i] < q[i] ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("PackedTable"));
    return LOG;
}

} // namespace

// For {"a": "xy", "b": ""} the records are (0, 1, 2) and (3, 1, 0), the text is "axyb", and the
// block takes 8 + 2 * 12 + 8 = 40 bytes.
QByteArray PackedTable::pack(const QHash<QString, QString>& entries)
{
    QStringList keys = entries.keys();
    std::sort(keys.begin(), keys.end()); // by UTF-16 units, as lookups compare
    QByteArray index;
    QByteArray text;
    quint32 offset = 0;
    for (const QString& key : keys) {
        const QString& value = entries[key];
        putLe32(index, offset);
        putLe32(index, quint32(key.size()));
        putLe32(index, quint32(value.size()));
        for (const QString* part : {&key, &value}) {
            for (const QChar c : *part) {
                char unit[2];
                qToLittleEndian(c.unicode(), unit);
                text.append(unit, 2);
            }
        }
        // Offsets count UTF-16 units, while the text grows by two bytes per unit.
        offset += quint32(key.size() + value.size());
    }
    QByteArray out(kMagic, 4);
    putLe32(out, quint32(keys.size()));
    return out + index + text;
}

bool PackedTable::attach(const char* data, qsizetype size)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data);
    if (size < kHeader || std::memcmp(data, kMagic, 4) != 0)
        return false;
    const qsizetype count = le32(bytes + 4);
    // Dividing the room left, instead of multiplying the count read from the block, keeps the test
    // free of overflow.
    if (count > (size - kHeader) / kRecord)
        return false;
    const qsizetype textBytes = size - kHeader - count * kRecord;
    if (textBytes % 2 != 0)
        return false;
    const qsizetype textUnits = textBytes / 2;
    const uchar* index = bytes + kHeader;
    for (qsizetype i = 0; i < count; ++i) {
        // The sum is taken in 64 bits, because three 32-bit numbers could wrap around and pass as
        // a small end.
        const quint64 end = quint64(le32(index + i * kRecord)) + le32(index + i * kRecord + 4) +
                            le32(index + i * kRecord + 8);
        if (end > quint64(textUnits))
            return false;
    }
    // The members are set only after all checks have passed, so a refused block leaves them as
    // they were.
    m_index = index;
    m_text = reinterpret_cast<const char16_t*>(index + count * kRecord);
    m_count = count;
    return true;
}

std::shared_ptr<const PackedTable> PackedTable::fromBytes(const QByteArray& block)
{
    std::shared_ptr<PackedTable> table(new PackedTable());
    // A copy of our own: the text area is read as UTF-16 in place, which
    // wants the alignment of a fresh allocation.
    table->m_owned = QByteArray(block.constData(), block.size());
    // The pointers set here lead into m_owned, so that array must stay unchanged for as long as
    // the table is used.
    if (!table->attach(table->m_owned.constData(), table->m_owned.size())) {
        table->m_owned.clear();
        table->m_count = 0;
    }
    return table;
}

std::shared_ptr<const PackedTable> PackedTable::fromResource(const QString& name)
{
    const QResource resource(QStringLiteral(":/") + name);
    // Header and records take a multiple of four bytes, so a block that starts on such a boundary
    // has its text area aligned for UTF-16 as well. Compressed or unaligned data goes through a
    // copy instead.
    const bool mapped = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
                        reinterpret_cast<quintptr>(resource.data()) % 4 == 0;
    if (mapped) {
        std::shared_ptr<PackedTable> table(new PackedTable());
        if (table->attach(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
            return table;
    } else if (resource.isValid()) {
        const std::shared_ptr<const PackedTable> table = fromBytes(resource.uncompressedData());
        // fromBytes reports damage as an empty table, not as a null pointer, hence the test on the
        // size.
        if (table->size() > 0)
            return table;
    }
    logger()->error(QStringLiteral("Cannot load the table ") + name);
    return std::shared_ptr<const PackedTable>(new PackedTable());
}

QStringView PackedTable::keyAt(qsizetype i) const
{
    const uchar* record = m_index + i * kRecord;
    return QStringView(m_text + le32(record), qsizetype(le32(record + 4)));
}

qsizetype PackedTable::find(QStringView key) const
{
    qsizetype low = 0;
    qsizetype high = m_count;
    // The key can only lie in [low, high). With the keys a, c, e a search for "d" looks at c (low
    // becomes 2), then at e (high becomes 2), and ends with -1.
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        const int order = compareUnits(keyAt(mid), key);
        if (order == 0)
            return mid;
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return -1;
}

QString PackedTable::value(QStringView key) const
{
    const qsizetype i = find(key);
    if (i < 0)
        return QString();
    const uchar* record = m_index + i * kRecord;
    const quint32 keyLength = le32(record + 4);
    // The value has no offset of its own: it starts right behind the key, keyLength units further
    // on.
    QString value = QStringView(m_text + le32(record) + keyLength, qsizetype(le32(record + 8))).toString();
    if (value.isNull())
        value = QStringLiteral(""); // an empty value is "", never null
    return value;
}
