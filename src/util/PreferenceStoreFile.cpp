#include "PreferenceStoreFile.h"

#include "AppLogger.h"
#include "CipherPreferenceStore.h"
#include "KvException.h"
#include "Messages.h"
#include "PropertiesReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <mutex>

namespace {
std::mutex g_mutex;
std::shared_ptr<PreferenceStore> g_store;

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

// Keeps a damaged file instead of letting the next save overwrite it.
void moveAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    for (int i = 1; QFileInfo::exists(target); ++i)
        target = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(i);
    if (QFile::rename(path, target))
        errorLog()->error(QStringLiteral("The unreadable preference file was moved to ") + target);
    else
        errorLog()->error(QStringLiteral("The unreadable preference file could not be moved aside: ") + path);
}

std::shared_ptr<CipherPreferenceStore> loadLegacy(const QString& legacyPath, const QString& fileName, bool memoryOnly)
{
    auto store = std::make_shared<CipherPreferenceStore>(fileName, memoryOnly);
    try {
        QFile legacy(legacyPath);
        if (!legacy.open(QIODevice::ReadOnly))
            throw IOException(legacyPath + QStringLiteral(" (") + legacy.errorString() + QLatin1Char(')'));
        const QByteArray content = legacy.readAll();
        if (content.isEmpty())
            throw IOException(QStringLiteral("preferences.ini is empty"));
        if (memoryOnly)
            return store;
        QHash<QString, QString> values;
        try {
            values = PropertiesReader::load(CipherPreferenceStore::decipherFile(content));
        } catch (const std::exception&) {
            // Older installations wrote the file in plain text.
            values = PropertiesReader::load(content);
        }
        values.remove(QLatin1String(CipherPreferenceStore::kFillerKey));
        // Taken over: the values reach the per-user file at the next save.
        store->takeOverValues(values);
    } catch (const std::exception& e) {
        logError(cannotLoadText() + QStringLiteral("preferences.ini"), e);
        return std::make_shared<CipherPreferenceStore>(fileName, memoryOnly);
    }
    return store;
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
    const QString fileName = preferenceFilePath(applicationId);
    const QString directory = QFileInfo(fileName).absolutePath();
    auto store = std::make_shared<CipherPreferenceStore>(fileName, memoryOnly);
    if (!memoryOnly) {
        const bool existed = QFileInfo(directory).isDir();
        if (!QDir().mkpath(directory)) {
            errorLog()->error(QStringLiteral("Cannot create path to preferencestore=") + directory + QLatin1Char('/'));
        } else if (!existed) {
            QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
    if (QFileInfo::exists(fileName)) {
        try {
            store->load();
        } catch (const std::exception& e) {
            logError(cannotLoadText() + fileName, e);
            if (!memoryOnly)
                moveAside(fileName);
            store = std::make_shared<CipherPreferenceStore>(fileName, memoryOnly);
        }
    } else if (QFileInfo::exists(QStringLiteral("preferences.ini"))) {
        store = loadLegacy(QStringLiteral("preferences.ini"), fileName, memoryOnly);
    }
    std::lock_guard lock(g_mutex);
    g_store = store;
}

PreferenceStore* PreferenceStoreFile::getPreferenceStore()
{
    std::lock_guard lock(g_mutex);
    return requireStore(g_store);
}

bool PreferenceStoreFile::save()
{
    std::shared_ptr<PreferenceStore> store;
    {
        std::lock_guard lock(g_mutex);
        requireStore(g_store);
        store = g_store;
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

void PreferenceStoreFile::setPreferenceStoreForTesting(std::shared_ptr<PreferenceStore> store)
{
    std::lock_guard lock(g_mutex);
    g_store = std::move(store);
}
