#pragma once

#include "ExportTarget.h"

/// A target base that keeps the record to export in a member of its own;
/// everything else, the export itself included, is the plain target's.
class AlternateExportTargetBase : public ExportTarget {
public:
    void setContact(std::shared_ptr<AddressVO> contact) override { m_ownContact = std::move(contact); }
    std::shared_ptr<AddressVO> getContactRef() const override { return m_ownContact; }

private:
    std::shared_ptr<AddressVO> m_ownContact;
};
