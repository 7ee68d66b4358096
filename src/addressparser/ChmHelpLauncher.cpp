#include "ChmHelpLauncher.h"

#include "LinkLauncher.h"
#include "util/AssertUtil.h"

#include <QUrl>

ChmHelpLauncher::ChmHelpLauncher(QWidget* parentShell, const QString& path) : m_parentShell(parentShell), m_path(path)
{
    AssertUtil::isNotNull(parentShell, QStringLiteral("parentShell"));
    AssertUtil::isNotNull(path, QStringLiteral("path"));
}

void ChmHelpLauncher::run()
{
    LinkLauncher::open(QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded));
}
