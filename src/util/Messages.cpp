#include "Messages.h"

#include "MessageBundle.h"

// Each accessor loads its bundle once, in the locale current at its first
// lookup; a later change of the default locale keeps the loaded texts.
#define KV_MESSAGE_ACCESSOR(Class, Base)                                                      \
    QString Class::getString(const QString& key)                                             \
    {                                                                                        \
        static const std::shared_ptr<const MessageBundle> bundle =                           \
            MessageBundle::load(QStringLiteral(Base), QLocale(), QStringLiteral(#Class));    \
        return MessageBundle::lookup(bundle, key);                                           \
    }                                                                                        \
    QString Class::missingKeyText(const QString& key) { return MessageBundle::missingKeyText(key); }

KV_MESSAGE_ACCESSOR(AddressParserMessages, ":/orv2/addressparser/res/messages")
KV_MESSAGE_ACCESSOR(ViewUtilsMessages, ":/orv2/viewutils/messages")
KV_MESSAGE_ACCESSOR(UtilMessages, ":/orv2/util/messages")
KV_MESSAGE_ACCESSOR(ExportEditionMessages, ":/orv2/addressparser/export/sl_messages")
