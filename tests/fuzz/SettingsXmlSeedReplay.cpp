// Without libFuzzer: every settings-XML seed, cut at each of its tags and
// wrapped in nesting up to and past the depth the reader accepts, through
// the fuzz target.
#include "SettingsXmlFuzzTarget.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <cstdio>

namespace {
void replay(const QByteArray& bytes)
{
    fuzzSettingsXmlOnce(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

QByteArray wrapped(const QByteArray& seed, int levels, bool closed)
{
    return QByteArray("<part>").repeated(levels) + seed + (closed ? QByteArray("</part>").repeated(levels) : QByteArray());
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED_DIR\n", argv[0]);
        return 2;
    }
    int seeds = 0;
    for (QDirIterator it(QString::fromLocal8Bit(argv[1]), QDir::Files); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray seed = file.readAll();
        ++seeds;
        replay(seed);
        for (qsizetype at = seed.indexOf('<'); at >= 0; at = seed.indexOf('<', at + 1))
            replay(seed.left(at));
        for (int levels : {10, 62, 63, 64, 100, 300000})
            for (bool closed : {true, false})
                replay(wrapped(seed, levels, closed));
    }
    if (seeds == 0) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return 2;
    }
    std::printf("replayed %d settings-XML seeds\n", seeds);
    return 0;
}
