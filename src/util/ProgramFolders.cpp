#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ProgramFolders::dataFolder()
{
    return dataFolderFor(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
}

QString ProgramFolders::dataFolderFor(const QString& folder)
{
    if (QFileInfo(QDir(folder).filePath(QStringLiteral("karvex-pages"))).isDir())
        return folder;
    const QString installed = QDir::cleanPath(QDir(folder).filePath(INSTALLED_DATA));
    if (QFileInfo(QDir(installed).filePath(QStringLiteral("karvex-pages"))).isDir())
        return installed;
    return folder;
}
