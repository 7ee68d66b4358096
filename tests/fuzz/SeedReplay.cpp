// Without libFuzzer (a compiler other than clang): replays every seed, and
// a few cut and doubled variants of each, through the fuzz target's parse.
#include "ParseFuzzTarget.h"
#include "SeedFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    long long worstMs = 0;
    const int seeds = forEachSeed(argc, argv, [&worstMs](const QByteArray& seed) {
        const QByteArray variants[] = {seed, seed.left(seed.size() / 2), seed.mid(seed.size() / 3), seed + seed,
                                       QByteArray(1, char(0x18)) + seed, seed.repeated(8).left(12000)};
        for (const QByteArray& v : variants) {
            const auto start = std::chrono::steady_clock::now();
            fuzzParseOnce(reinterpret_cast<const uint8_t*>(v.constData()), size_t(v.size()));
            const long long ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            worstMs = std::max(worstMs, ms);
        }
    });
    if (seeds < 0)
        return 2;
    std::printf("replayed %d seeds, slowest parse %lld ms\n", seeds, worstMs);
    // A parse can last at most the step limit for each of its few dozen stages.
    return worstMs < kFuzzStepLimitMs * 40 ? 0 : 1;
}
