#include "viewutils/TextControlLinkListener.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/UrlTextCheck.h"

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
    UrlTextCheck::completeUrl(m_control.data());
}

bool TextControlLinkListener::eventFilter(QObject* watched, QEvent* event)
{
    // A field being destroyed loses the focus too, when it is no longer a
    // QLineEdit (qobject_cast sees that): such a field is left alone.
    if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched) != nullptr &&
        watched == m_control.data())
        ListenerBase::guard([this]() { focusLost(); });
    return QObject::eventFilter(watched, event);
}
