/*
 * Keeps one word set for the whole process, filled by the first lookup that finds none. A loaded
 * set is never changed, only replaced as a whole, so the mutex guards just the pointer.
 */
#include "MuxTable.h"

#include "PropertiesLoader.h"
#include "util/AppLogger.h"

#include <QFile>
#include <QSet>
#include <memory>
#include <mutex>

namespace {
AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("MuxTable"));
    return LOG;
}
std::mutex g_mutex;
std::shared_ptr<const QSet<QString>> g_words;
} // namespace

QString MuxTable::resourceName()
{
    return QStringLiteral("orv2/addressparser/parser/res/mux.txt");
}

void MuxTable::load()
{
    QFile file(PropertiesLoader::resourcePath(resourceName()));
    if (!file.open(QIODevice::ReadOnly)) {
        logger()->error(QStringLiteral("Cannot load file=") + resourceName());
        return;
    }
    auto words = std::make_shared<QSet<QString>>();
    words->reserve(9999);
    const QByteArray bytes = file.readAll();
    for (const QByteArray& line : bytes.split('\n')) {
        QByteArray l = line;
        // With a carriage return left on, a word would never equal the one looked up.
        if (l.endsWith('\r'))
            l.chop(1);
        if (!l.isEmpty())
            words->insert(QString::fromLatin1(l));
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    g_words = words;
}

bool MuxTable::contains(const QString& word)
{
    std::shared_ptr<const QSet<QString>> words;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The copied pointer keeps this set alive during the search, even if load replaces it
        // meanwhile.
        words = g_words;
    }
    if (!words) {
        // Called without the lock, since load takes the same non-recursive mutex. Two threads may
        // both load; the later set stays.
        load();
        std::lock_guard<std::mutex> lock(g_mutex);
        words = g_words;
    }
    return words && words->contains(word);
}
