#pragma once

#include <QString>
#include <memory>

class AddressVO;

/// A record as a key/value document (the user's own addresses are kept
/// this way in "userAddressBusiness" and "userAddressPrivate").
class AddressXmlCodec {
public:
    static QString toXml(const AddressVO& record);
    /// Never fails: unreadable text gives an empty record.
    static std::unique_ptr<AddressVO> fromXml(const QString& text);
};
