/*
 * Writes card bytes to a freshly created, randomly numbered file and sweeps up such files from
 * earlier runs. write() asks cardDirectory() for a folder on each call, which tries the runtime
 * folder first and the temporary folder second, both through ownFolder(). removeStaleCards() goes
 * through the same helpers with creation switched off, so a sweep makes no folders. The name built
 * in write() and the pattern in removeStaleCards() must be changed together, or leftover cards are
 * no longer found.
 */
#include "VCardTempFile.h"

#include "platform/Platform.h"
#include "platform/PlatformEnvironment.h"
#include "util/KvException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The program's own folder below `parent` (made when missing and `create`
// is set); empty when there is none or what stands there is not a folder of
// this user's that only they can open.
QString ownFolder(const QString& parent, const QString& name, bool create)
{
    if (parent.isEmpty())
        return QString();
    const QString path = QDir(parent).absoluteFilePath(name);
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is no failure, since the folder normally stays from an earlier run; the checks below
    // decide whether it may be used.
    if (create && ::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat st {};
    // lstat() looks at a link itself, so a link to a folder fails S_ISDIR. The mask covers the
    // group and other bits: 0700 & 0077 is 0 and passes, 0750 & 0077 is 0050 and is refused.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & 0077) != 0)
        return QString();
    return path + QLatin1Char('/');
}

QString runtimeCardFolder(const PlatformEnvironment& environment, bool create)
{
    return ownFolder(environment.runtimeDirectory(), QStringLiteral("karvex-cards"), create);
}

QString tempCardFolder(const PlatformEnvironment& environment, bool create)
{
    return ownFolder(environment.tempDirectory(), QStringLiteral("karvex-cards-") + QString::number(::getuid()), create);
}
} // namespace

QString VCardTempFile::cardDirectory()
{
    const std::shared_ptr<PlatformEnvironment> environment = Platform::environment();
    if (!environment->runtimeDirectory().isEmpty()) {
        const QString own = runtimeCardFolder(*environment, true);
        if (!own.isEmpty())
            return own;
    }
    // Reached when there is no runtime folder and also when ownFolder() refused the one inside it.
    const QString own = tempCardFolder(*environment, true);
    return own.isEmpty() ? environment->tempDirectory() : own;
}

QString VCardTempFile::plannedCardDirectory()
{
    const std::shared_ptr<PlatformEnvironment> environment = Platform::environment();
    // Names the first candidate only; if ownFolder() refuses that one, cardDirectory() moves on
    // and the two answers differ.
    const QString runtime = environment->runtimeDirectory();
    if (!runtime.isEmpty())
        return QDir(runtime).absoluteFilePath(QStringLiteral("karvex-cards")) + QLatin1Char('/');
    return QDir(environment->tempDirectory()).absoluteFilePath(QStringLiteral("karvex-cards-") + QString::number(::getuid())) +
           QLatin1Char('/');
}

int VCardTempFile::removeStaleCards()
{
    const std::shared_ptr<PlatformEnvironment> environment = Platform::environment();
    QStringList folders{runtimeCardFolder(*environment, false), tempCardFolder(*environment, false)};
    // ownFolder() answers an empty text for a folder it refuses. It must go, because QDir("")
    // means the current directory and the sweep would run there.
    folders.removeAll(QString());
    folders.removeDuplicates();
    // The wildcard below also lets "contact-list.vcf" through; this pattern demands digits only,
    // as in "contact123.vcf".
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
        // bounded() excludes its upper end, so the number is 1 to 2147483646 and the name fits the
        // pattern of removeStaleCards().
        const QString path = folder.absoluteFilePath(
            QStringLiteral("contact") + QString::number(QRandomGenerator::global()->bounded(1u, 0x7fffffffu))
            + QStringLiteral(".vcf"));
        QFile file(path);
        // NewOnly never opens a file (or a link) that is already there.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            lastError = file.errorString();
            // With the folder gone no other name can succeed; any other failure tries a new
            // number, up to 100 times.
            if (!folder.exists())
                break;
            continue;
        }
        // Registered before the first byte is written, so a file left half written by the
        // exception below is covered too.
        environment->deleteOnExit(path);
        // flush() empties QFile's buffer here, so that a full disk shows up as an error instead of
        // being lost in close().
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            // Taken before close(), which resets the error text.
            const QString error = file.errorString();
            file.close();
            throw IOException(QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + error);
        }
        file.close();
        // Resolved only now, because canonicalFilePath() is empty for a file that does not exist.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? path : canonical;
    }
    throw IOException(QStringLiteral("Cannot create a temporary file in ") + folder.path() + QStringLiteral(": ")
                      + lastError);
}
