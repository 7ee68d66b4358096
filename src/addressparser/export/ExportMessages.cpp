#include "ExportMessages.h"

#include "util/MessageBundle.h"

QString ExportMessages::getString(const QString& key)
{
    static const std::shared_ptr<const MessageBundle> bundle = MessageBundle::load(
        QStringLiteral(":/orv2/addressparser/export/messages"), QLocale(), QStringLiteral("ExportMessages"));
    return MessageBundle::lookup(bundle, key);
}
