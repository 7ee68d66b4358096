#include "KvException.h"

#include <new>
#include <stdexcept>
#include <typeinfo>

KvException::KvException(const QString& message, std::shared_ptr<const KvException> cause)
    : m_message(message), m_cause(std::move(cause))
{
}

KvException::KvException(std::shared_ptr<const KvException> cause)
    : m_message(cause ? cause->toString() : QString()), m_cause(std::move(cause))
{
}

QString KvException::toString() const
{
    const QString text = localizedMessage();
    return text.isNull() ? typeName() : typeName() + QStringLiteral(": ") + text;
}

const char* KvException::what() const noexcept
{
    try {
        m_what = toString().toUtf8();
        return m_what.constData();
    } catch (...) {
        return "KvException";
    }
}

std::shared_ptr<const KvException> KvException::fromStd(const std::exception& e)
{
    if (const auto* kv = dynamic_cast<const KvException*>(&e))
        return kv->clone();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return std::make_shared<RuntimeException>(QStringLiteral("Out of memory"));
    if (dynamic_cast<const std::invalid_argument*>(&e) || dynamic_cast<const std::domain_error*>(&e))
        return std::make_shared<IllegalArgumentException>(QString::fromLocal8Bit(e.what()));
    if (dynamic_cast<const std::out_of_range*>(&e))
        return std::make_shared<IndexOutOfBoundsException>(QString::fromLocal8Bit(e.what()));
    return std::make_shared<RuntimeException>(QString::fromLocal8Bit(e.what()));
}

std::shared_ptr<const KvException> KvException::current()
{
    const std::exception_ptr p = std::current_exception();
    if (!p)
        return nullptr;
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& e) {
        return fromStd(e);
    } catch (...) {
        return std::make_shared<RuntimeException>(QStringLiteral("Unknown failure"));
    }
}
