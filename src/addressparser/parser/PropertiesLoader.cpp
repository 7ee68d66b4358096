/*
 * Fills reference tables from properties text that comes as a program resource, a device or a
 * string. Resource and string input meet in readInto, while the device path lets the parser read
 * the device itself; either way the parsed entries go through put, so its trimming and dropping of
 * blank entries applies. A resource that cannot be opened is logged and gives an empty table,
 * whereas a parse failure is rethrown as RuntimeException.
 */
#include "PropertiesLoader.h"

#include "util/AppLogger.h"
#include "util/KvException.h"
#include "util/PropertiesReader.h"

#include <QFile>

namespace {
AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("PropertiesLoader"));
    return LOG;
}
} // namespace

QString PropertiesLoader::resourcePath(const QString& name)
{
    // "a/b.properties" becomes ":/a/b.properties"; the leading ":" makes QFile look among the
    // compiled-in resources.
    return QStringLiteral(":/") + name;
}

void PropertiesLoader::readInto(const QByteArray& bytes, ReferenceProperties& table)
{
    // Parsing ends before the first put, so a text that fails to parse leaves the table unchanged.
    QHash<QString, QString> entries;
    try {
        entries = PropertiesReader::load(bytes);
    } catch (const KvException&) {
        throw RuntimeException(KvException::current());
    }
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        table.put(it.key(), it.value());
}

std::shared_ptr<ReferenceProperties> PropertiesLoader::loadFromResource(const QString& name)
{
    auto table = std::make_shared<ReferenceProperties>();
    QFile file(resourcePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        logger()->error(QStringLiteral("Cannot load properties from file=") + name);
        return table;
    }
    readInto(file.readAll(), *table);
    return table;
}

std::shared_ptr<ReferenceProperties> PropertiesLoader::loadFromStream(QIODevice& in)
{
    auto table = std::make_shared<ReferenceProperties>();
    QHash<QString, QString> entries;
    try {
        entries = PropertiesReader::load(in);
    } catch (const KvException&) {
        throw RuntimeException(KvException::current());
    }
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        table->put(it.key(), it.value());
    return table;
}

std::shared_ptr<ReferenceProperties> PropertiesLoader::createEmpty()
{
    return std::make_shared<ReferenceProperties>();
}

std::shared_ptr<ReferenceProperties> PropertiesLoader::loadFromText(const QString& text)
{
    auto table = std::make_shared<ReferenceProperties>();
    readInto(text.toUtf8(), *table);
    return table;
}
