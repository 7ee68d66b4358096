#pragma once

#include "VCardPropertyHandler.h"

#include <QString>
#include <QStringList>

/// The handlers of the properties the contact record takes. Each starts from
/// the decoded value; structured values are cut into components at every ";"
/// that is not escaped, lists at every unescaped ",", and "\;", "\," and "\\"
/// then stand for the character itself (vCard writers escape them so, our
/// own export included); "\n" stands for a line break and reads as a blank.
/// Plain values (FN, TEL, EMAIL, TITLE, URL) have their escapes resolved too.
namespace VCardValueSplit {
/// Positional components, empty ones included.
QStringList components(const QString& value);
/// Resolves the escapes of one piece to the characters they stand for.
QString unescape(const QString& piece);
/// Non-empty list items of one component.
QStringList listItems(const QString& component);
}

#define KV_VCARD_HANDLER(Name)                                                     \
    class Name : public VCardPropertyHandler {                                 \
    public:                                                                    \
        void handle(const VersitProperty& property, AddressVO& record) const override; \
    };

KV_VCARD_HANDLER(VCardNHandler)
/// The formatted name stands in for the last name only while the card has
/// named nobody yet, so N wins in either order.
KV_VCARD_HANDLER(VCardFnHandler)
KV_VCARD_HANDLER(VCardAdrHandler)
KV_VCARD_HANDLER(VCardTelHandler)
KV_VCARD_HANDLER(VCardEmailHandler)
KV_VCARD_HANDLER(VCardTitleHandler)
KV_VCARD_HANDLER(VCardOrgHandler)
KV_VCARD_HANDLER(VCardUrlHandler)
#undef KV_VCARD_HANDLER

class VCardOrgUrlHandler : public VCardUrlHandler {};

class VCardIgnoredPropertyHandler : public VCardPropertyHandler {
public:
    void handle(const VersitProperty&, AddressVO&) const override {}
};
