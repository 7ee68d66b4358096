#include "ImportLinkListener.h"

#include "ImportPreferencePage.h"
#include "viewutils/ListenerBase.h"

#include <QEvent>
#include <QWidget>

ImportLinkListener::ImportLinkListener(QWidget* control, DialogOpener openDialog)
    : QObject(control), m_openDialog(std::move(openDialog))
{
    control->installEventFilter(this);
}

bool ImportLinkListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && m_openDialog)
        ListenerBase::guard([this]() { m_openDialog(ImportPreferencePage::kNodeId); });
    return QObject::eventFilter(watched, event);
}
