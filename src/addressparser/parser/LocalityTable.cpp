#include "LocalityTable.h"

#include "CountryEvidence.h"
#include "PropertiesLoader.h"

#include <QFile>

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

const std::vector<std::uint32_t>& hashes()
{
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> out;
        QFile file(PropertiesLoader::resourcePath(QStringLiteral("orv2/addressparser/parser/res/world/localities.bin")));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        const QByteArray data = file.readAll();
        out.reserve(static_cast<std::size_t>(data.size() / 4));
        for (qsizetype i = 0; i + 3 < data.size(); i += 4) {
            const auto b = [&](qsizetype k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[i + k])); };
            out.push_back(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
        }
        // the generator writes it sorted; a table that is not stays usable
        if (!std::is_sorted(out.begin(), out.end()))
            std::sort(out.begin(), out.end());
        return out;
    }();
    return table;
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
    const auto& table = hashes();
    return std::binary_search(table.begin(), table.end(), fnv1a(folded.toUtf8()));
}

bool LocalityTable::isCityName(const QString& name)
{
    return isKnownPlace(name) && CountryEvidence::countryOfLine(name).isNull();
}
