#pragma once

#include <QString>
#include <exception>
#include <memory>

/// Base of every failure the program raises. A failure has a type name
/// (shown in traces and status texts), an optional message (a null QString
/// when it has none) and an optional cause. Subclasses are made with
/// KV_DECLARE_EXCEPTION so that the type name, copying and rethrowing work
/// for every type in the same way.
class KvException : public std::exception {
public:
    explicit KvException(const QString& message = QString(),
                         std::shared_ptr<const KvException> cause = nullptr);
    /// Wraps a cause: the message is the cause's text form, as a failure
    /// constructed from a cause alone takes it.
    explicit KvException(std::shared_ptr<const KvException> cause);
    ~KvException() override = default;

    /// Qualified type name, e.g. "IOException".
    virtual QString typeName() const { return QStringLiteral("KvException"); }
    /// The message; null when there is none.
    QString message() const { return m_message; }
    /// The localised message; by default the message.
    virtual QString localizedMessage() const { return m_message; }
    std::shared_ptr<const KvException> cause() const { return m_cause; }
    /// typeName(), and ": " + localizedMessage() when there is one.
    QString toString() const;
    const char* what() const noexcept override;

    virtual std::shared_ptr<KvException> clone() const { return std::make_shared<KvException>(*this); }
    [[noreturn]] virtual void raise() const { throw *this; }

    /// A copy of any std::exception as a KvException (a KvException keeps its type).
    static std::shared_ptr<const KvException> fromStd(const std::exception& e);
    /// A copy of the exception currently being handled (inside a catch block).
    static std::shared_ptr<const KvException> current();

private:
    QString m_message;
    std::shared_ptr<const KvException> m_cause;
    mutable QByteArray m_what;
};

#define KV_DECLARE_EXCEPTION(Name, Base, TypeNameText)                                       \
    class Name : public Base {                                                              \
    public:                                                                                 \
        using Base::Base;                                                                   \
        QString typeName() const override { return QStringLiteral(TypeNameText); }         \
        std::shared_ptr<KvException> clone() const override { return std::make_shared<Name>(*this); } \
        [[noreturn]] void raise() const override { throw *this; }                           \
    };

// The standard kinds the program uses. Their type names are fixed strings,
// so log traces and messages name a failure the same way on every build.
KV_DECLARE_EXCEPTION(RuntimeException, KvException, "RuntimeException")
KV_DECLARE_EXCEPTION(IllegalStateException, RuntimeException, "IllegalStateException")
KV_DECLARE_EXCEPTION(IllegalArgumentException, RuntimeException, "IllegalArgumentException")
KV_DECLARE_EXCEPTION(NullPointerException, RuntimeException, "NullPointerException")
KV_DECLARE_EXCEPTION(IndexOutOfBoundsException, RuntimeException, "IndexOutOfBoundsException")
KV_DECLARE_EXCEPTION(SecurityException, RuntimeException, "SecurityException")
KV_DECLARE_EXCEPTION(IOException, KvException, "IOException")
KV_DECLARE_EXCEPTION(FileNotFoundException, IOException, "FileNotFoundException")
KV_DECLARE_EXCEPTION(MalformedURLException, IOException, "MalformedURLException")
KV_DECLARE_EXCEPTION(UnknownHostException, IOException, "UnknownHostException")
KV_DECLARE_EXCEPTION(ConnectException, IOException, "ConnectException")
KV_DECLARE_EXCEPTION(SSLException, IOException, "SSLException")
KV_DECLARE_EXCEPTION(SocketTimeoutException, IOException, "SocketTimeoutException")
KV_DECLARE_EXCEPTION(InterruptedException, KvException, "InterruptedException")
KV_DECLARE_EXCEPTION(ProgramException, KvException, "ProgramException")
KV_DECLARE_EXCEPTION(IllegalArgument, RuntimeException, "IllegalArgument")
