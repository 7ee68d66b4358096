#pragma once

#include "KvException.h"

/// A failed export. Without a message it takes the text form of its cause,
/// or "Error (1103)" when it has none; made from a cause alone it shows the
/// cause's own message ("boom", not "IOException: boom").
class ExportException : public KvException {
public:
    ExportException(const QString& message, const std::shared_ptr<const KvException>& cause = nullptr)
        : KvException(message.isNull() ? textOf(cause) : message, cause)
    {
    }
    explicit ExportException(const std::shared_ptr<const KvException>& cause)
        : ExportException(cause ? cause->localizedMessage() : QStringLiteral("Error (1103)"), cause)
    {
    }

    QString typeName() const override { return QStringLiteral("ExportException"); }
    std::shared_ptr<KvException> clone() const override { return std::make_shared<ExportException>(*this); }
    [[noreturn]] void raise() const override { throw *this; }

private:
    static QString textOf(const std::shared_ptr<const KvException>& cause)
    {
        return cause ? cause->toString() : QStringLiteral("Error (1103)");
    }
};
