#pragma once

#include <QString>
#include <memory>

class KvException;

/// Short user texts for network failures.
class ExceptionTranslator {
public:
    /// hostText fills the unknown-host text when the failure names no host.
    static QString translate(const std::shared_ptr<const KvException>& failure, const QString& hostText);
    /// Raises ExportException with `failure` as cause and translate() as message.
    [[noreturn]] static void raiseTranslated(const std::shared_ptr<const KvException>& failure, const QString& hostText);
};
