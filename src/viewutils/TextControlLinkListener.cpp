#include "viewutils/TextControlLinkListener.h"

#include "util/AssertUtil.h"
#include "util/JavaString.h"
#include "viewutils/ListenerBase.h"

#include <QEvent>
#include <QLineEdit>

TextControlLinkListener::TextControlLinkListener(QLineEdit* control)
    : QObject(control), m_control(control)
{
    if (control != nullptr)
        control->installEventFilter(this);
}

void TextControlLinkListener::focusLost()
{
    AssertUtil::isNotNull(m_control.data(), QStringLiteral("TextConrol"));
    const QString text = JavaString::trim(m_control->text());
    if (text.isEmpty() || text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")))
        return;
    m_control->setText(QStringLiteral("http://") + text);
}

bool TextControlLinkListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == m_control.data())
        ListenerBase::guard([this]() { focusLost(); });
    return QObject::eventFilter(watched, event);
}
