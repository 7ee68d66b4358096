#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>

/// The seed replays' common start: the seed folder named as the one
/// argument, each of its files handed to `replay` in name order. Returns
/// the number of seeds read, or -1 (after a message) for a wrong call or an
/// empty folder.
inline int forEachSeed(int argc, char** argv, const std::function<void(const QByteArray&)>& replay)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED_DIR\n", argv[0]);
        return -1;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return -1;
    }
    int read = 0;
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        replay(file.readAll());
        ++read;
    }
    return read;
}
