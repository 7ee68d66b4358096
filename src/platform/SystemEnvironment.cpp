/*
 * Answers questions about the user's folders and creates temporary files under names not yet in
 * use. Creating a file and having it removed are separate steps: createTempFile registers nothing,
 * and a path is deleted at exit only after it was passed to deleteOnExit.
 */
#include "SystemEnvironment.h"

#include "util/KvException.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>

SystemEnvironment::~SystemEnvironment()
{
    // The factory keeps the one instance until the process ends, so this is
    // the program's exit.
    for (const QString& path : std::as_const(m_deleteOnExit))
        QFile::remove(path);
}

QString SystemEnvironment::homeDirectory() const
{
    return QDir::homePath();
}

QString SystemEnvironment::tempDirectory() const
{
    QString path = QDir::tempPath();
    // Folders are returned with a final slash, so a file name can be appended directly.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString SystemEnvironment::runtimeDirectory() const
{
    // Only a folder that is the user's own and closed to everyone else.
    QString path = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return QString();
    struct stat st {};
    // Write permission for group or others rules the folder out: mode 0700 passes, 0775 does not.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QString();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString SystemEnvironment::createUniqueFile(const QString& folder, const QString& prefix, const QString& suffix)
{
    // A name component must not lead out of the folder.
    if (prefix.contains(QLatin1Char('/')) || suffix.contains(QLatin1Char('/')))
        throw IllegalArgumentException(QStringLiteral("A temporary file name must not contain '/'"));
    QDir dir(folder);
    QString lastError;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The upper bound is exclusive, so numbers run from 1 to 0x7ffffffe.
        const quint32 number = QRandomGenerator::global()->bounded(1u, 0x7fffffffu);
        const QString path = dir.absoluteFilePath(prefix + QString::number(number) + suffix);
        QFile file(path);
        // NewOnly makes the check and the creation one step: a name that exists fails instead of
        // opening another's file. The empty file stays behind to hold the name.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            return path;
        }
        lastError = file.errorString();
        // A taken name shows up as OpenError and is worth another number; a different error or a
        // missing folder would fail each time, so the loop ends.
        if (file.error() != QFileDevice::OpenError || !dir.exists())
            break;
    }
    throw IOException(QStringLiteral("Cannot create a temporary file in %1: %2").arg(folder, lastError));
}

QString SystemEnvironment::createTempFile(const QString& prefix, const QString& suffix)
{
    return createUniqueFile(tempDirectory(), prefix, suffix);
}

void SystemEnvironment::deleteOnExit(const QString& path)
{
    std::lock_guard lock(m_mutex);
    if (!m_deleteOnExit.contains(path))
        m_deleteOnExit.append(path);
}
