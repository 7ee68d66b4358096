#include "VCardTempFile.h"

#include "platform/Platform.h"
#include "platform/PlatformEnvironment.h"
#include "util/KvException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <unistd.h>

QString VCardTempFile::cardDirectory()
{
    const std::shared_ptr<PlatformEnvironment> environment = Platform::environment();
    const QString runtime = environment->runtimeDirectory();
    return runtime.isEmpty() ? environment->tempDirectory() : runtime;
}

int VCardTempFile::removeStaleCards()
{
    const std::shared_ptr<PlatformEnvironment> environment = Platform::environment();
    QStringList folders{environment->runtimeDirectory(), environment->tempDirectory()};
    folders.removeAll(QString());
    folders.removeDuplicates();
    static const QRegularExpression name(QStringLiteral("^contact[0-9]+\\.vcf$"));
    int removed = 0;
    for (const QString& folder : std::as_const(folders)) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList({QStringLiteral("contact*.vcf")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden);
        for (const QFileInfo& entry : entries) {
            if (!name.match(entry.fileName()).hasMatch() || entry.isSymLink() || entry.ownerId() != ::getuid())
                continue;
            if (QFile::remove(entry.absoluteFilePath()))
                ++removed;
        }
    }
    return removed;
}

QString VCardTempFile::write(const QByteArray& bytes)
{
    const std::shared_ptr<PlatformEnvironment> environment = Platform::environment();
    const QDir folder(cardDirectory());
    QString lastError = QStringLiteral("no free name");
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = folder.absoluteFilePath(
            QStringLiteral("contact") + QString::number(QRandomGenerator::global()->bounded(1u, 0x7fffffffu))
            + QStringLiteral(".vcf"));
        QFile file(path);
        // NewOnly never opens a file (or a link) that is already there.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            lastError = file.errorString();
            if (!folder.exists())
                break;
            continue;
        }
        environment->deleteOnExit(path);
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString error = file.errorString();
            file.close();
            throw IOException(QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + error);
        }
        file.close();
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? path : canonical;
    }
    throw IOException(QStringLiteral("Cannot create a temporary file in ") + folder.path() + QStringLiteral(": ")
                      + lastError);
}
