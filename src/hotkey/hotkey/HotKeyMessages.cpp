/*
 * Looks up display texts in a message bundle: one overload keeps the bundle of its first call, the
 * other asks for the bundle of the given locale each time.
 */
#include "HotKeyMessages.h"

#include "util/MessageBundle.h"

namespace {
const QString kBase = QStringLiteral(":/orv2/hotkey/hotkey/messages");
}

QString HotKeyMessages::getString(const QString& key)
{
    static const std::shared_ptr<const MessageBundle> bundle =
        MessageBundle::load(kBase, QLocale(), QStringLiteral("HotKeyMessages"));
    return MessageBundle::lookup(bundle, key);
}

QString HotKeyMessages::getString(const QString& key, const QLocale& locale)
{
    return MessageBundle::lookup(MessageBundle::load(kBase, locale, QStringLiteral("HotKeyMessages")), key);
}
