/*
 * Builds a status tree from a failure: a shortened top text, with one error child for each failure
 * in the cause chain.
 */
#include "ExceptionMessages.h"

#include "ExceptionTextHelper.h"
#include "ExportException.h"

std::shared_ptr<CompositeStatus> ExceptionMessages::getMessage(const std::shared_ptr<const KvException>& failure)
{
    if (!failure)
        return nullptr;
    QString top = ExceptionTextHelper::stripNestedPrefix(failure->message());
    // The dots count towards the limit, so a cut text is exactly MaxTopTextLength long.
    if (top.size() > MaxTopTextLength)
        top = top.left(MaxTopTextLength - 3) + QStringLiteral("...");
    auto status = std::make_shared<CompositeStatus>(IStatus::OK, QString(), 0, top, failure->cause());
    for (const auto& f : ExceptionTextHelper::causeChain(failure)) {
        // Outside export failures the type name goes in front, and a null message then shows as
        // "null".
        QString text = ExceptionTextHelper::stripNestedPrefix(f->message());
        // An export failure's own text is already meant for the user.
        if (!dynamic_cast<const ExportException*>(f.get()))
            text = f->typeName() + u':' + (text.isNull() ? QStringLiteral("null") : text);
        status->add(std::make_shared<Status>(IStatus::ERROR, QString(), 0, text));
    }
    return status;
}
