#pragma once

#include <QList>
#include <QString>
#include <memory>

class KvException;

/// The status that error dialogs show: severity bits, plug-in id, code,
/// message, failure and children.
class IStatus {
public:
    enum Severity : int { OK = 0, INFO = 1, WARNING = 2, ERROR = 4, CANCEL = 8 };

    virtual ~IStatus() = default;
    virtual int severity() const = 0;
    virtual QString plugin() const = 0;
    virtual int code() const = 0;
    virtual QString message() const = 0;
    virtual std::shared_ptr<const KvException> exception() const = 0;
    virtual QList<std::shared_ptr<const IStatus>> children() const = 0;
    virtual bool isMultiStatus() const = 0;
    virtual bool isOK() const { return severity() == OK; }
    /// True when the severity shares a bit with the mask.
    virtual bool matches(int severityMask) const { return (severity() & severityMask) != 0; }
    virtual QString toString() const = 0;
};
