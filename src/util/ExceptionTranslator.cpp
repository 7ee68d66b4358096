#include "ExceptionTranslator.h"

#include "ExportException.h"
#include "JavaString.h"
#include "Messages.h"

#include <QStringList>

QString ExceptionTranslator::translate(const std::shared_ptr<const KvException>& failure, const QString& hostText)
{
    if (!failure)
        return QString();
    const KvException* f = failure.get();
    if (dynamic_cast<const ExportException*>(f))
        return f->message();
    if (dynamic_cast<const MalformedURLException*>(f))
        return UtilMessages::getString(QStringLiteral("ExceptionTranslator_Hostname_corrupt_Please_check_the_preferences"));
    if (dynamic_cast<const UnknownHostException*>(f)) {
        QString host = JavaString::trim(f->message());
        if (host.isEmpty())
            host = hostText;
        const QString pattern =
            UtilMessages::getString(QStringLiteral("ExceptionTranslator_Unknown_Host_0_Maybe_there_is_a_proxy_problem"));
        try {
            return MessageFormat::format(pattern, QStringList{host});
        } catch (const KvException&) {
            return pattern; // a broken translation must not hide the failure
        }
    }
    if (dynamic_cast<const ConnectException*>(f))
        return UtilMessages::getString(
            QStringLiteral("ExceptionTranslator_Cannot_connect_to_host_Maybe_there_is_a_proxy_problem"));
    if (dynamic_cast<const SSLException*>(f)) {
        const QString m = f->localizedMessage();
        return QStringLiteral("SSL-Exception:\n") + (m.isNull() ? QStringLiteral("null") : m);
    }
    return f->localizedMessage();
}

void ExceptionTranslator::raiseTranslated(const std::shared_ptr<const KvException>& failure, const QString& hostText)
{
    const QString text = translate(failure, hostText);
    if (text.isNull())
        throw ExportException(failure);
    throw ExportException(text, failure);
}
