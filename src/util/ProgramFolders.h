#pragma once

#include <QString>

/// Where the files the program ships beside its executable lie: in the build
/// tree and in an unpacked copy they sit next to the executable; after
/// `cmake --install` they sit in <prefix>/share/karvex.
class ProgramFolders {
public:
    /// The folder holding "karvex-pages" and "doc".
    static QString dataFolder();
    /// The same for a program whose executable lies in `programFolder`.
    static QString dataFolderFor(const QString& programFolder);
    /// The shared data folder of an installed program, relative to the
    /// folder of its executable.
    static inline const QString INSTALLED_DATA = QStringLiteral("../share/karvex");
};
