#pragma once

class AddressVO;
class VersitProperty;

/// Writes one kind of vCard property into a contact record. Handlers keep no
/// state; the registry owns one of each.
class VCardPropertyHandler {
public:
    virtual ~VCardPropertyHandler() = default;
    virtual void handle(const VersitProperty& property, AddressVO& record) const = 0;
};
