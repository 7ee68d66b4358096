/*
 * Finds fixtures through KARVEX_TEST_DATA, or in the working directory when it is unset, and lends
 * the whole process a temporary working directory and HOME until the scope ends.
 */
#include "TestSupport.h"

#include <QDir>
#include <cstdlib>

namespace testsupport {

QString testDataPath(const QString& relative)
{
    const char* root = std::getenv("KARVEX_TEST_DATA");
    return QDir(QString::fromLocal8Bit(root ? root : ".")).filePath(relative);
}

ScopedWorkDir::ScopedWorkDir()
    : m_oldCwd(QDir::currentPath()), m_oldHome(qgetenv("HOME"))
{
    QDir::setCurrent(m_dir.path());
    qputenv("HOME", m_dir.path().toLocal8Bit());
}

ScopedWorkDir::~ScopedWorkDir()
{
    QDir::setCurrent(m_oldCwd);
    qputenv("HOME", m_oldHome);
}

} // namespace testsupport
