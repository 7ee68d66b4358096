#include "PatternSource.h"

#include "util/AppLogger.h"
#include "util/HiddenTextDecoder.h"
#include "util/JavaString.h"
#include "util/KvException.h"

#include <QFile>
#include <QHash>
#include <mutex>

namespace {

AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("PatternSource"));
    return LOG;
}

// A null entry is a pattern known to be absent: it is neither read nor
// logged again.
std::mutex g_cacheMutex;
QHash<QString, QString>& cache()
{
    static auto* patterns = new QHash<QString, QString>(); // read by parser workers until the process ends
    return *patterns;
}

QString load(const QString& name)
{
    QFile file(QStringLiteral(":/orv2/addressparser/parser/patterns/") + name + QStringLiteral(".pattern"));
    if (!file.open(QIODevice::ReadOnly)) {
        logger()->error(QStringLiteral("Missing pattern ") + name);
        return QString();
    }
    const QString plain = HiddenTextDecoder::decode(JavaString::trim(QString::fromLatin1(file.readAll())));
    if (plain.isNull()) {
        // Cipher text must never be taken for a pattern.
        logger()->error(QStringLiteral("Cannot decode pattern ") + name);
        return QString();
    }
    // The build ships each pattern joined into one line; a text that still
    // has line breaks is a readable source and is joined here.
    if (!plain.contains(QLatin1Char('\n')))
        return plain;
    const QString joined = PatternSource::join(plain);
    return joined.isNull() ? QStringLiteral("") : joined;
}

} // namespace

QString PatternSource::join(const QString& source)
{
    QString out;
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        const QString t = JavaString::trim(line);
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        out += t;
    }
    return out;
}

QString PatternSource::text(const QString& name)
{
    QString pattern;
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        auto it = cache().constFind(name);
        if (it == cache().constEnd())
            it = cache().insert(name, load(name));
        pattern = *it;
    }
    if (pattern.isNull())
        throw IllegalStateException(QStringLiteral("Missing pattern ") + name);
    return pattern;
}

std::shared_ptr<const Regex> PatternSource::compiled(const QString& name, unsigned flags)
{
    return Regex::compile(text(name), flags, Regex::Syntax::Perl);
}
