#include "MailtoLauncher.h"

#include "util/AssertUtil.h"
#include "WebPageFetcher.h"

#include <QUrl>

QString MailtoLauncher::mailtoText(const QString& subject, const QString& body)
{
    // Every reserved character is encoded, "+" included: mail programs read
    // the query as a form and would otherwise turn it into a blank.
    return QStringLiteral("mailto:?body=") + QString::fromLatin1(QUrl::toPercentEncoding(body))
           + QStringLiteral("&subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
}

void MailtoLauncher::compose(const QString& subject, const QString& body)
{
    AssertUtil::isNotNull(subject, QStringLiteral("subject"));
    AssertUtil::isNotNull(body, QStringLiteral("body"));
    WebPageFetcher::openUrl(mailtoText(subject, body));
}
