/*
 * Asks the wizard to update its buttons on each key release and passes every event on to the base
 * filter.
 */
#include "ExtractFieldsPasteListener.h"

#include "ExtractFieldsAutoInputPage.h"
#include "ExtractFieldsInputWizard.h"
#include "viewutils/ListenerBase.h"

#include <QEvent>

bool ExtractFieldsPasteListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease)
        ListenerBase::guard([this] { m_page->getWizard()->updateButtons(); });
    return QObject::eventFilter(watched, event);
}
