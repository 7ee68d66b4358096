#include "VCardMessages.h"

#include "util/MessageBundle.h"

QString VCardMessages::getString(const QString& key)
{
    static const std::shared_ptr<const MessageBundle> bundle = MessageBundle::load(
        QStringLiteral(":/orv2/addressparser/export/vcard/vc_messages"), QLocale(), QStringLiteral("VCardMessages"));
    return MessageBundle::lookup(bundle, key);
}
