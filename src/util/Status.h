#pragma once

#include "IStatus.h"

/// A plain status: the five values as fields, no children.
class Status : public IStatus {
public:
    Status(int severity, const QString& plugin, int code, const QString& message,
           std::shared_ptr<const KvException> exception = nullptr);

    int severity() const override { return m_severity; }
    QString plugin() const override { return m_plugin; }
    int code() const override { return m_code; }
    QString message() const override { return m_message; }
    std::shared_ptr<const KvException> exception() const override { return m_exception; }
    QList<std::shared_ptr<const IStatus>> children() const override { return {}; }
    bool isMultiStatus() const override { return false; }
    /// "Status " + severity name + ": " + plug-in id + " code=" + code + " " + message + " " + failure.
    QString toString() const override;

    /// The text form of any status's own fields, as toString() above.
    static QString describe(const IStatus& status);

protected:
    void setSeverity(int severity) { m_severity = severity; }

private:
    int m_severity;
    QString m_plugin;
    int m_code;
    QString m_message;
    std::shared_ptr<const KvException> m_exception;
};

/// A fixed error with a message.
class ErrorStatus : public IStatus {
public:
    /// A null message throws "Assertion failed: Value of message is null.".
    explicit ErrorStatus(const QString& message);

    int severity() const override { return ERROR; }
    QString plugin() const override { return QString(); }
    int code() const override { return 0; }
    QString message() const override { return m_message; }
    std::shared_ptr<const KvException> exception() const override { return nullptr; }
    QList<std::shared_ptr<const IStatus>> children() const override { return {}; }
    bool isMultiStatus() const override { return false; }
    bool isOK() const override { return false; }
    bool matches(int severityMask) const override { return (severityMask & ERROR) != 0; }
    QString toString() const override { return Status::describe(*this); }

private:
    QString m_message;
};

/// A status with children; its severity is the highest of itself and them.
class CompositeStatus : public Status {
public:
    /// Each child must be present ("Assertion failed: child").
    CompositeStatus(int severity, const QString& plugin, int code, const QString& message,
                    std::shared_ptr<const KvException> exception,
                    const QList<std::shared_ptr<const IStatus>>& children = {});

    QList<std::shared_ptr<const IStatus>> children() const override { return m_children; }
    bool isMultiStatus() const override { return true; }

    /// A missing status fails with "Assertion failed: status".
    void add(std::shared_ptr<const IStatus> status);
    void addAll(const std::shared_ptr<const IStatus>& status);
    void merge(const std::shared_ptr<const IStatus>& status);
    /// Status form, then " children=[" + children's forms separated by a blank + "]".
    QString toString() const override;

private:
    QList<std::shared_ptr<const IStatus>> m_children;
};
