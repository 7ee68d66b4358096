#include "MessageBundle.h"

#include "AppLogger.h"
#include "ExceptionTextHelper.h"
#include "KvException.h"
#include "PropertiesReader.h"

#include <QFile>

namespace {
KV_DECLARE_EXCEPTION(MissingResourceException, RuntimeException, "MissingResourceException")
}

std::shared_ptr<const MessageBundle> MessageBundle::load(const QString& basePath, const QLocale& locale,
                                                         const QString& loggerClass)
{
    const QString name = locale.name(); // "de_DE", "en_US", "C"
    const qsizetype underscore = name.indexOf(u'_');
    const QString language = underscore > 0 ? name.left(underscore) : (name == QLatin1String("C") ? QString() : name);
    const QString country = underscore > 0 ? name.mid(underscore + 1) : QString();

    QStringList candidates;
    if (!language.isEmpty() && !country.isEmpty())
        candidates << basePath + u'_' + language + u'_' + country + QStringLiteral(".properties");
    if (!language.isEmpty())
        candidates << basePath + u'_' + language + QStringLiteral(".properties");
    candidates << basePath + QStringLiteral(".properties");

    auto bundle = std::make_shared<MessageBundle>();
    for (const QString& path : candidates) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        try {
            bundle->m_levels.append(PropertiesReader::load(file.readAll()));
            bundle->m_resources.append(path);
        } catch (const KvException& e) {
            AppLogger::getLogger(loggerClass)->errorWithCause(QStringLiteral("Cannot read message bundle ") + path, &e);
        }
    }
    if (bundle->m_levels.isEmpty()) {
        const MissingResourceException failure(QStringLiteral("Can't find bundle for base name ") + basePath
                                               + QStringLiteral(", locale ") + name);
        AppLogger::getLogger(loggerClass)->error(ExceptionTextHelper::fullStackTrace(&failure));
        return nullptr;
    }
    return bundle;
}

QString MessageBundle::find(const QString& key) const
{
    for (const QHash<QString, QString>& level : m_levels) {
        const auto it = level.constFind(key);
        if (it != level.constEnd())
            return it.value();
    }
    return QString();
}

QString MessageBundle::missingKeyText(const QString& key)
{
    return QStringLiteral("!") + (key.isNull() ? QStringLiteral("null") : key) + QStringLiteral("!");
}

QString MessageBundle::lookup(const std::shared_ptr<const MessageBundle>& bundle, const QString& key)
{
    if (!bundle || key.isNull())
        return missingKeyText(key);
    const QString text = bundle->find(key);
    return text.isNull() ? missingKeyText(key) : text;
}
