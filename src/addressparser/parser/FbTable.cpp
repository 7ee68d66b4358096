#include "FbTable.h"

#include "PropertiesLoader.h"
#include "util/HiddenTextDecoder.h"

#include <algorithm>

const QStringList& FbTable::entries()
{
    static const QStringList words = [] {
        QStringList out;
        for (const QString& value : PropertiesLoader::loadFromResource(QString::fromLatin1(RESOURCE))->values()) {
            const QString word = HiddenTextDecoder::decode(value);
            if (!word.isEmpty())
                out += word;
        }
        // Longer words first, so "med. dent." is taken whole before "med.";
        // the result is the same either way, this only saves passes.
        std::stable_sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
        return out;
    }();
    return words;
}
