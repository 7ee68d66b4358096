#pragma once

#include "ApplicationInfo.h"

#include <QVariant>
#include <memory>

class AddressVO;
class QWidget;

/// A target as the registry creates it and the selector starts it.
class ExportApplication : public ApplicationInfo {
public:
    /// Hands the export to a background job and returns at once (GUI thread).
    virtual void startExport(QWidget* shell) = 0;
    virtual void setContact(std::shared_ptr<AddressVO> contact) = 0;
    virtual void setParameter(const QVariant& parameter) = 0;
    virtual bool isEnabled() const = 0;
};
