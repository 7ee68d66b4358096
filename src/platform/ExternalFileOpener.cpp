#include "ExternalFileOpener.h"

#include "util/AssertUtil.h"
#include "util/KvException.h"
#include "Platform.h"
#include "ProcessLauncher.h"

#include <QDir>
#include <QProcess>

QString ExternalFileOpener::viewerCommand()
{
    return QStringLiteral("xdg-open");
}

std::optional<qint64> ExternalFileOpener::open(const QString& fileName)
{
    AssertUtil::isNotNull(fileName, QStringLiteral("file"));
    const QString path = QDir::currentPath() + QLatin1String("/.") + fileName;
    const QStringList command = QProcess::splitCommand(viewerCommand());
    try {
        return Platform::processLauncher()->startDetached(command.first(), command.mid(1) << path);
    } catch (const KvException&) {
        return std::nullopt;
    }
}
