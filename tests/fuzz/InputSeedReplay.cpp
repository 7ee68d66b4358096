// Without libFuzzer: every seed of the given folder, and cut, doubled and
// one-line variants of it, through the target named at build time
// (KARVEX_FUZZ_ONCE).
#include "InputFuzzTargets.h"
#include "SeedFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>

namespace {
void replay(const QByteArray& bytes)
{
    KARVEX_FUZZ_ONCE(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seeds = forEachSeed(argc, argv, [](const QByteArray& seed) {
        QByteArray oneLine = seed;
        oneLine.replace('\n', ' ').replace('\r', ' ');
        for (const QByteArray& variant : {seed, seed.left(seed.size() / 2), seed.mid(seed.size() / 3), seed + seed,
                                          oneLine.repeated(200), seed.repeated(600)})
            replay(variant);
        for (qsizetype at = 0; at < seed.size(); at += qMax<qsizetype>(1, seed.size() / 64))
            replay(seed.left(at));
    });
    if (seeds < 0)
        return 2;
    std::printf("replayed %d seeds\n", seeds);
    return 0;
}
