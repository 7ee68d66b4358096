/*
 * Joins a packaged resource from pieces of up to 2048 characters. A failed open is thrown outside
 * the try block and so reaches the caller, unlike a failure while reading.
 */
#include "ResourcePropertiesLoader.h"

#include "AppLogger.h"
#include "ExceptionTextHelper.h"
#include "KvException.h"
#include "StreamUtil.h"

#include <QFile>
#include <QTextStream>

QString ResourcePropertiesLoader::load(const QString& resourcePath)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ResourcePropertiesLoader"));
    QFile file(QStringLiteral(":/") + resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw FileNotFoundException(QStringLiteral("Resource not packaged: ") + resourcePath);
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // With detection on, a byte order mark could switch the stream to UTF-16 or UTF-32 despite the
    // encoding set above.
    in.setAutoDetectUnicode(false);
    QString text;
    try {
        for (;;) {
            const QString chunk = in.read(2048);
            if (in.status() == QTextStream::ReadCorruptData)
                throw IOException(QStringLiteral("Cannot read resource ") + resourcePath);
            if (chunk.isEmpty())
                break;
            // Reached only after the status check, so a piece with undecodable bytes is left out.
            text += chunk;
        }
    } catch (const KvException& e) {
        LOG->error(QStringLiteral("Exception while loading properties: ") + ExceptionTextHelper::fullStackTrace(&e));
    }
    StreamUtil::closeQuietly(file);
    return text;
}
