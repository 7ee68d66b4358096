#include "HiddenMessages.h"

#include "HiddenTextDecoder.h"
#include "MessageBundle.h"

QString HiddenMessages::bundleNameFor(const QLocale& locale)
{
    const QString name = locale.name();
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    const QString country = name.section(QLatin1Char('_'), 1, 1).toLower();
    if (language == QLatin1String("de"))
        return QStringLiteral("g");
    if (country == QLatin1String("de") || country == QLatin1String("ch") || country == QLatin1String("at")
        || country == QLatin1String("li"))
        return QStringLiteral("g");
    return QStringLiteral("e");
}

QString HiddenMessages::getString(const QString& key)
{
    static const std::shared_ptr<const MessageBundle> bundle = [] {
        const QLocale locale;
        return MessageBundle::load(QStringLiteral(":/") + bundleNameFor(locale), locale,
                                   QStringLiteral("HiddenMessages"));
    }();
    const QString missing = QStringLiteral("!") + (key.isNull() ? QStringLiteral("null") : key) + QStringLiteral("!");
    if (!bundle || key.isNull())
        return missing;
    const QString hidden = bundle->find(key);
    if (hidden.isNull())
        return missing;
    const QString text = HiddenTextDecoder::decode(hidden);
    return text.isNull() ? missing : text;
}
