#include "viewutils/UrlTextCheck.h"

#include "util/AssertUtil.h"
#include "util/JavaString.h"
#include "viewutils/TextControlLinkListener.h"

#include <QLineEdit>

void UrlTextCheck::completeUrl(QLineEdit* field)
{
    AssertUtil::isNotNull(field, QStringLiteral("TextConrol"));
    const QString text = JavaString::trim(field->text());
    if (text.isEmpty() || text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")))
        return;
    field->setText(QStringLiteral("http://") + text);
}

void UrlTextCheck::attachTo(QLineEdit* field)
{
    AssertUtil::isNotNull(field, QStringLiteral("TextConrol"));
    new TextControlLinkListener(field);
}
