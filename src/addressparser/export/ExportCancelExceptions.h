#pragma once

#include "util/ExportException.h"
#include "util/Messages.h"

/// The user stopped the export: the job reports a cancellation, not an error.
class UserCancelExportException : public ExportException {
public:
    UserCancelExportException()
        : ExportException(UtilMessages::getString(QStringLiteral("UserCancelExportException_User_canceled_export")))
    {
    }
    using ExportException::ExportException;
    QString typeName() const override { return QStringLiteral("UserCancelExportException"); }
    std::shared_ptr<KvException> clone() const override { return std::make_shared<UserCancelExportException>(*this); }
    [[noreturn]] void raise() const override { throw *this; }
};

/// The system stopped the export; reported like any other failure.
class SystemCancelExportException : public ExportException {
public:
    SystemCancelExportException()
        : ExportException(UtilMessages::getString(QStringLiteral("SystemCancelExportException_System_canceled_export")))
    {
    }
    using ExportException::ExportException;
    QString typeName() const override { return QStringLiteral("SystemCancelExportException"); }
    std::shared_ptr<KvException> clone() const override { return std::make_shared<SystemCancelExportException>(*this); }
    [[noreturn]] void raise() const override { throw *this; }
};
