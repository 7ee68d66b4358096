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
    if (event->type() == QEvent::FocusOut && watched == m_control.data())
        ListenerBase::guard([this]() { focusLost(); });
    return QObject::eventFilter(watched, event);
}
