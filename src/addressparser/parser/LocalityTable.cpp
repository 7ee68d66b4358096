#include "LocalityTable.h"

#include "CountryEvidence.h"
#include "PropertiesLoader.h"

#include <QResource>
#include <QSysInfo>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

std::uint32_t fnv1a(const QByteArray& bytes)
{
    std::uint32_t h = 0x811C9DC5u;
    for (const char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 0x01000193u;
    return h;
}

/// The sorted hashes of the known places: read where the resource lies in
/// the program when it is stored plain, aligned and sorted (as the build
/// stores it), else copied and sorted once.
struct HashTable {
    const std::uint32_t* begin = nullptr;
    const std::uint32_t* end = nullptr;
    std::vector<std::uint32_t> own;
};

const HashTable& hashes()
{
    static const HashTable* table = [] {
        auto* t = new HashTable(); // read by steps until the process ends
        const QResource resource(
            PropertiesLoader::resourcePath(QStringLiteral("orv2/addressparser/parser/res/world/localities.bin")));
        if (!resource.isValid())
            return t;
        const bool inPlace = QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
                             resource.compressionAlgorithm() == QResource::NoCompression &&
                             reinterpret_cast<quintptr>(resource.data()) % alignof(std::uint32_t) == 0;
        if (inPlace) {
            t->begin = reinterpret_cast<const std::uint32_t*>(resource.data());
            t->end = t->begin + resource.size() / 4;
            if (std::is_sorted(t->begin, t->end))
                return t;
        }
        const QByteArray data = resource.uncompressedData();
        t->own.reserve(static_cast<std::size_t>(data.size() / 4));
        for (qsizetype i = 0; i + 3 < data.size(); i += 4) {
            const auto b = [&](qsizetype k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[i + k])); };
            t->own.push_back(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
        }
        // the generator writes it sorted; a table that is not stays usable
        if (!std::is_sorted(t->own.begin(), t->own.end()))
            std::sort(t->own.begin(), t->own.end());
        t->begin = t->own.data();
        t->end = t->own.data() + t->own.size();
        return t;
    }();
    return *table;
}

} // namespace

QString LocalityTable::fold(const QString& name)
{
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    bool blank = true; // drops leading blanks and runs of them
    for (const QChar c : decomposed) {
        if (c.isMark())
            continue;
        if (c.isSpace() || c == QLatin1Char('-')) {
            if (!blank)
                out += QLatin1Char(' ');
            blank = true;
            continue;
        }
        out += c.toLower();
        blank = false;
    }
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

bool LocalityTable::isKnownPlace(const QString& name)
{
    const QString folded = fold(name);
    if (folded.isEmpty())
        return false;
    const HashTable& table = hashes();
    return std::binary_search(table.begin, table.end, fnv1a(folded.toUtf8()));
}

bool LocalityTable::isCityName(const QString& name)
{
    return isKnownPlace(name) && CountryEvidence::countryOfLine(name).isNull();
}
