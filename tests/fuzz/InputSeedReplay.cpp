// Without libFuzzer: every seed of the given folder, and cut, doubled and
// one-line variants of it, through the target named at build time
// (KARVEX_FUZZ_ONCE).
#include "InputFuzzTargets.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray seed = file.readAll();
        QByteArray oneLine = seed;
        oneLine.replace('\n', ' ').replace('\r', ' ');
        for (const QByteArray& variant : {seed, seed.left(seed.size() / 2), seed.mid(seed.size() / 3), seed + seed,
                                          oneLine.repeated(200), seed.repeated(600)})
            replay(variant);
        for (qsizetype at = 0; at < seed.size(); at += qMax<qsizetype>(1, seed.size() / 64))
            replay(seed.left(at));
    }
    std::printf("replayed %lld seeds\n", static_cast<long long>(names.size()));
    return 0;
}
