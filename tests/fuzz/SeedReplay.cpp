// Without libFuzzer (a compiler other than clang): replays every seed, and
// a few cut and doubled variants of each, through the fuzz target's parse.
#include "ParseFuzzTarget.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED_DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return 2;
    }
    long long worstMs = 0;
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray seed = f.readAll();
        const QByteArray variants[] = {seed, seed.left(seed.size() / 2), seed.mid(seed.size() / 3), seed + seed,
                                       QByteArray(1, char(0x18)) + seed, seed.repeated(8).left(12000)};
        for (const QByteArray& v : variants) {
            const auto start = std::chrono::steady_clock::now();
            fuzzParseOnce(reinterpret_cast<const uint8_t*>(v.constData()), size_t(v.size()));
            const long long ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            worstMs = std::max(worstMs, ms);
        }
    }
    std::printf("replayed %lld seeds, slowest parse %lld ms\n", static_cast<long long>(names.size()), worstMs);
    // A parse can last at most the step limit for each of its few dozen stages.
    return worstMs < kFuzzStepLimitMs * 40 ? 0 : 1;
}
