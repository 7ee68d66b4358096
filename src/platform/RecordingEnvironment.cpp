#include "RecordingEnvironment.h"

#include "SystemEnvironment.h"

RecordingEnvironment::RecordingEnvironment(const QString& homeDirectory, const QString& tempDirectory)
    : m_home(homeDirectory), m_temp(tempDirectory)
{
    if (!m_temp.endsWith(QLatin1Char('/')))
        m_temp += QLatin1Char('/');
}

QString RecordingEnvironment::homeDirectory() const
{
    return m_home;
}

QString RecordingEnvironment::tempDirectory() const
{
    return m_temp;
}

QString RecordingEnvironment::runtimeDirectory() const
{
    std::lock_guard lock(m_mutex);
    return m_runtime;
}

void RecordingEnvironment::setRuntimeDirectory(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_runtime = path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString RecordingEnvironment::createTempFile(const QString& prefix, const QString& suffix)
{
    const QString path = SystemEnvironment::createUniqueFile(m_temp, prefix, suffix);
    std::lock_guard lock(m_mutex);
    m_created.append(path);
    return path;
}

void RecordingEnvironment::deleteOnExit(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_deleteOnExit.append(path);
}

QStringList RecordingEnvironment::createdFiles() const
{
    std::lock_guard lock(m_mutex);
    return m_created;
}

QStringList RecordingEnvironment::filesToDeleteOnExit() const
{
    std::lock_guard lock(m_mutex);
    return m_deleteOnExit;
}
