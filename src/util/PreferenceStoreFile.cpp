#include "PreferenceStoreFile.h"

#include "AppLogger.h"
#include "CipherPreferenceStore.h"
#include "FileLock.h"
#include "KvException.h"
#include "Messages.h"
#include "RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {
std::mutex g_mutex;
std::shared_ptr<PreferenceStore> g_store;
// Held from load to the end of the program: tools that change the file see
// that the program would write its own settings over theirs at exit.
std::unique_ptr<FileLock> g_fileLock;
// The loaded store may be saved: loaded by the program with the lock held,
// or in memory only (which writes nothing).
bool g_mayWrite = false;
// The last program load found the lock held by another process.
bool g_heldElsewhere = false;
int g_lockWaitMs = PreferenceStoreFile::kDefaultLockWaitMs;

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("PreferenceStoreFile"));
    return LOG;
}

AppLogger* errorLog()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ErrorLog"));
    return LOG;
}

// The log must read sensibly even when the bundle is not there.
QString message(const char* key, const char* english)
{
    const QString text = AddressParserMessages::getString(QLatin1String(key));
    return text.startsWith(QLatin1Char('!')) ? QLatin1String(english) : text;
}

QString cannotLoadText()
{
    return message("Plugin_Cannot_load_PreferenceStore_with_filename", "Cannot load PreferenceStore with Filename=");
}

void logError(const QString& text, const std::exception& cause)
{
    errorLog()->errorWithCause(text, cause);
}

// Keeps a damaged file instead of letting the next save overwrite it; false
// when it stays where it is.
bool moveAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    for (int i = 1; QFileInfo::exists(target); ++i)
        target = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(i);
    if (QFile::rename(path, target)) {
        errorLog()->error(QStringLiteral("The unreadable preference file was moved to ") + target);
        return true;
    }
    errorLog()->error(QStringLiteral("The unreadable preference file could not be moved aside: ") + path
                      + QStringLiteral("; this session's settings are not saved, so that it stays as it is"));
    return false;
}

std::shared_ptr<CipherPreferenceStore> loadLegacy(const QString& legacyPath, const QString& fileName, bool memoryOnly)
{
    auto store = std::make_shared<CipherPreferenceStore>(fileName, memoryOnly);
    try {
        QFile legacy;
        QString error;
        if (!RegularFile::openForReading(legacy, legacyPath, &error))
            throw IOException(legacyPath + QStringLiteral(" (") + error + QLatin1Char(')'));
        const QByteArray content = legacy.readAll();
        if (content.isEmpty())
            throw IOException(QStringLiteral("preferences.ini is empty"));
        if (memoryOnly)
            return store;
        CipherPreferenceStore::SettingsText text;
        try {
            text = CipherPreferenceStore::readSettingsText(CipherPreferenceStore::decipherFile(content));
        } catch (const std::exception&) {
            // Older installations wrote the file in plain text.
            try {
                text = CipherPreferenceStore::readSettingsText(content);
            } catch (const KvException& e) {
                throw IOException(QStringLiteral("preferences.ini is no settings text: ") + e.message());
            }
        }
        CipherPreferenceStore::logDroppedLines(QStringLiteral("preferences.ini"), text.dropped);
        QHash<QString, QString> values = text.values;
        values.remove(QLatin1String(CipherPreferenceStore::kFillerKey));
        // The working directory is wherever the program was started (a
        // download folder, /tmp), so anyone may have put this file there:
        // nothing in it may choose a program to run. Those settings are made
        // again on their page, where the user sees them.
        // Nor may it choose a server the program talks to, or a proxy that
        // would see all of its traffic.
        for (auto it = values.begin(); it != values.end();) {
            const QString why = PreferenceStoreFile::isProgramKey(it.key()) ? QStringLiteral("names a program to start")
                                : PreferenceStoreFile::isNetworkKey(it.key()) ? QStringLiteral("chooses a server or a proxy")
                                                                               : QString();
            if (why.isNull()) {
                ++it;
                continue;
            }
            errorLog()->error(QStringLiteral("Not taken over from the legacy preferences.ini, since it ") + why
                              + QStringLiteral(": ") + it.key());
            it = values.erase(it);
        }
        // Taken over: the values reach the per-user file at the next save.
        store->takeOverValues(values);
    } catch (const std::exception& e) {
        logError(cannotLoadText() + QStringLiteral("preferences.ini"), e);
        return std::make_shared<CipherPreferenceStore>(fileName, memoryOnly);
    }
    return store;
}

// Save files of a run that was killed before it renamed its new file into
// place, owned by this user and regular files: named by the save's own
// prefix, or in the form earlier versions used (the file name, a dot and six
// random letters and digits). Of the older form only names that mix upper
// case with lower case or digits are taken, so that a copy the user named
// "preferences.ini.backup" stays. Only called while this process holds the
// file's lock, so no save of another instance is under way.
void removeStaleSaveFiles(const QString& fileName)
{
    const QFileInfo info(fileName);
    static const QRegularExpression random(QStringLiteral("^[A-Za-z0-9]{6}$"));
    static const QRegularExpression upper(QStringLiteral("[A-Z]"));
    static const QRegularExpression lowerOrDigit(QStringLiteral("[a-z0-9]"));
    const QString current = QFileInfo(PreferenceStore::saveFilePrefix(fileName)).fileName();
    const QString older = info.fileName() + QLatin1Char('.');
    const QFileInfoList entries = QDir(info.absolutePath()).entryInfoList(
        {current + QStringLiteral("*"), older + QStringLiteral("??????")},
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        bool ours = false;
        if (name.startsWith(current)) {
            ours = random.match(name.mid(current.size())).hasMatch();
        } else {
            const QString tail = name.mid(older.size());
            ours = random.match(tail).hasMatch() && upper.match(tail).hasMatch() && lowerOrDigit.match(tail).hasMatch();
        }
        if (!ours || entry.isSymLink() || entry.ownerId() != ::getuid())
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            log()->info(QStringLiteral("Removed the unfinished save file ") + entry.absoluteFilePath());
    }
}

PreferenceStore* requireStore(std::shared_ptr<PreferenceStore>& holder)
{
    if (!holder)
        throw IllegalStateException(QStringLiteral("Assertion failed: Value of PreferenceStore is null."));
    return holder.get();
}
} // namespace

QString PreferenceStoreFile::preferenceFilePath(const QString& applicationId)
{
    return QDir::homePath() + QStringLiteral("/.") + applicationId + QStringLiteral("/preferences.ini");
}

void PreferenceStoreFile::load(bool memoryOnly, const QString& applicationId)
{
    load(memoryOnly ? Mode::MemoryOnly : Mode::Program, applicationId);
}

void PreferenceStoreFile::loadForReading(const QString& applicationId)
{
    load(Mode::ReadOnly, applicationId);
}

void PreferenceStoreFile::load(Mode mode, const QString& applicationId)
{
    const bool memoryOnly = mode == Mode::MemoryOnly;
    const QString fileName = preferenceFilePath(applicationId);
    const QString directory = QFileInfo(fileName).absolutePath();
    auto store = std::make_shared<CipherPreferenceStore>(fileName, memoryOnly);
    bool locked = false;
    {
        // A second load of the same file keeps the lock it holds.
        std::lock_guard lock(g_mutex);
        locked = mode == Mode::Program && g_fileLock && g_fileLock->fileName() == lockFilePath(fileName)
                 && g_fileLock->isLocked();
        if (!locked)
            g_fileLock.reset();
        g_heldElsewhere = false;
    }
    if (mode == Mode::Program) {
        const bool existed = QFileInfo(directory).isDir();
        if (!QDir().mkpath(directory)) {
            errorLog()->error(QStringLiteral("Cannot create path to preferencestore=") + directory + QLatin1Char('/'));
        } else {
            if (!existed)
                QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            if (!locked) {
                // The tools hold the lock only while they write, so a short
                // wait outlasts them; a program that runs holds it to its end.
                auto fileLock = std::make_unique<FileLock>(lockFilePath(fileName));
                int waitMs = 0;
                {
                    std::lock_guard lock(g_mutex);
                    waitMs = g_lockWaitMs;
                }
                locked = fileLock->tryLock(waitMs);
                const bool heldElsewhere = fileLock->isHeldElsewhere();
                if (!locked)
                    log()->warn(QStringLiteral("The preference file's lock is not free (") + fileLock->errorString()
                                + QStringLiteral("), so this run does not save its settings: ") + lockFilePath(fileName));
                std::lock_guard lock(g_mutex);
                g_heldElsewhere = heldElsewhere;
                if (locked)
                    g_fileLock = std::move(fileLock);
            }
            if (locked)
                removeStaleSaveFiles(fileName);
        }
    }
    // exists() is true for a FIFO or a folder as well: load() refuses those.
    if (QFileInfo::exists(fileName)) {
        try {
            store->load();
        } catch (const std::exception& e) {
            logError(cannotLoadText() + fileName, e);
            // A file that cannot be kept aside must not be overwritten either;
            // only the one who may write it moves it.
            const bool keep = memoryOnly || (locked && moveAside(fileName));
            store = std::make_shared<CipherPreferenceStore>(fileName, memoryOnly || !keep);
        }
    } else if (QFileInfo::exists(QStringLiteral("preferences.ini"))) {
        store = loadLegacy(QStringLiteral("preferences.ini"), fileName, memoryOnly);
    }
    std::lock_guard lock(g_mutex);
    g_store = store;
    // A lock that could not be made at all (no folder for it) says nothing
    // about another instance; the save then fails or not on its own.
    g_mayWrite = memoryOnly || locked || (mode == Mode::Program && !g_heldElsewhere);
}

PreferenceStore* PreferenceStoreFile::getPreferenceStore()
{
    std::lock_guard lock(g_mutex);
    return requireStore(g_store);
}

bool PreferenceStoreFile::save()
{
    std::shared_ptr<PreferenceStore> store;
    bool mayWrite = false;
    {
        std::lock_guard lock(g_mutex);
        requireStore(g_store);
        store = g_store;
        mayWrite = g_mayWrite;
    }
    if (!mayWrite) {
        // Someone else may have written the file since it was read; the
        // whole store written over it would undo that.
        log()->error(message("Plugin_Cannot_save_PreferenceStore_Ex_", "Cannot save PreferenceStore. Ex=")
                     + QStringLiteral("the preference file's lock is held by another process: ")
                     + lockFilePath(store->fileName()));
        return false;
    }
    try {
        store->save();
        return true;
    } catch (const KvException& e) {
        log()->error(message("Plugin_Cannot_save_PreferenceStore_Ex_", "Cannot save PreferenceStore. Ex=") + e.toString());
    } catch (const std::exception& e) {
        log()->error(message("Plugin_Cannot_save_PreferenceStore_Ex_", "Cannot save PreferenceStore. Ex=")
                     + QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void PreferenceStoreFile::logContents(PreferenceStore* store)
{
    if (!dynamic_cast<CipherPreferenceStore*>(store))
        return;
    QString text = QStringLiteral("Loaded PrefStore:\n-- listing properties --\n");
    QStringList names = store->preferenceNames();
    names.sort();
    for (const QString& k : names)
        text += k + QLatin1Char('=') + store->getString(k) + QLatin1Char('\n');
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

QString PreferenceStoreFile::lockFilePath(const QString& preferenceFile)
{
    return preferenceFile + QStringLiteral(".lck");
}

bool PreferenceStoreFile::holdsFileLock()
{
    std::lock_guard lock(g_mutex);
    return g_fileLock != nullptr;
}

bool PreferenceStoreFile::lockHeldElsewhere()
{
    std::lock_guard lock(g_mutex);
    return g_heldElsewhere;
}

void PreferenceStoreFile::close()
{
    std::lock_guard lock(g_mutex);
    g_fileLock.reset();
    g_store.reset();
    g_mayWrite = false;
    g_heldElsewhere = false;
}

void PreferenceStoreFile::setLockWaitMs(int ms)
{
    std::lock_guard lock(g_mutex);
    g_lockWaitMs = ms;
}

void PreferenceStoreFile::releaseFileLock()
{
    std::lock_guard lock(g_mutex);
    g_fileLock.reset();
}

bool PreferenceStoreFile::isProgramKey(const QString& key)
{
    // The vCard page's program call and every export target's program path.
    if (key.startsWith(QLatin1String("vcard.call_program.")))
        return true;
    return key.startsWith(QLatin1String("app.")) && key.endsWith(QLatin1String(".path"));
}

bool PreferenceStoreFile::isNetworkKey(const QString& key)
{
    // The addresses of the version check, support, help and web pages, and
    // every proxy setting.
    return key.startsWith(QLatin1String("links.")) || key.startsWith(QLatin1String("http."))
        || key.startsWith(QLatin1String("https."));
}

void PreferenceStoreFile::setPreferenceStoreForTesting(std::shared_ptr<PreferenceStore> store)
{
    std::lock_guard lock(g_mutex);
    if (!store)
        g_fileLock.reset();
    g_store = std::move(store);
    g_mayWrite = true;
}
