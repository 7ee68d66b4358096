#include "ExceptionTextHelper.h"

#include "KvException.h"

#include <QSet>

const QString& ExceptionTextHelper::nestedPrefix()
{
    static const QString prefix = QStringLiteral("; nested exception is: \n\t");
    return prefix;
}

const QString& ExceptionTextHelper::lineSeparator()
{
#ifdef Q_OS_WIN
    static const QString sep = QStringLiteral("\r\n");
#else
    static const QString sep = QStringLiteral("\n");
#endif
    return sep;
}

QList<std::shared_ptr<const KvException>> ExceptionTextHelper::causeChain(const std::shared_ptr<const KvException>& failure)
{
    QList<std::shared_ptr<const KvException>> chain;
    QSet<const KvException*> seen;
    for (std::shared_ptr<const KvException> f = failure; f && !seen.contains(f.get()); f = f->cause()) {
        seen.insert(f.get());
        chain.append(f);
    }
    return chain;
}

QString ExceptionTextHelper::stripNestedPrefix(const QString& text)
{
    if (text.startsWith(nestedPrefix()))
        return text.mid(nestedPrefix().size());
    return text;
}

QString ExceptionTextHelper::messageChain(const KvException* failure)
{
    if (!failure)
        return QString("");
    QString out;
    QSet<const KvException*> seen;
    bool first = true;
    for (const KvException* f = failure; f && !seen.contains(f); f = f->cause().get()) {
        seen.insert(f);
        if (!first)
            out += QStringLiteral("\n\nReason:\n");
        first = false;
        const QString text = f->localizedMessage();
        out += text.isNull() ? f->toString() : text;
    }
    return out;
}

QString ExceptionTextHelper::messageChain(const std::shared_ptr<const KvException>& failure)
{
    return messageChain(failure.get());
}

QString ExceptionTextHelper::fullStackTrace(const KvException* failure)
{
    if (!failure)
        return QString("");
    // Frames are not recorded, so no "... n more" lines arise.
    QString out = failure->toString() + lineSeparator();
    QSet<const KvException*> seen{failure};
    for (const KvException* c = failure->cause().get(); c; c = c->cause().get()) {
        if (seen.contains(c)) {
            out += QStringLiteral("\t[CIRCULAR REFERENCE: ") + c->toString() + QStringLiteral("]") + lineSeparator();
            break;
        }
        seen.insert(c);
        out += QStringLiteral("Caused by: ") + c->toString() + lineSeparator();
    }
    return out;
}

QString ExceptionTextHelper::messageWithTrace(const QString& message, const std::shared_ptr<const KvException>& failure)
{
    return (message.isNull() ? QStringLiteral("null") : message) + QStringLiteral("\n") + fullStackTrace(failure);
}
