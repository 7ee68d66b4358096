#include "WebFormHelpService.h"

#include "addressparser/input/DataInputHelpListener.h"

void DataInputHelpService::showHelpPage(const QString& page)
{
    const QString shown = page.trimmed().isEmpty() ? QString::fromLatin1(DataInputHelpListener::PAGE) : page;
    // Under the listener base like the help items: a failing opener is shown, not thrown.
    ListenerBase::guard([&shown]() { DataInputHelpListener::openPage(shown); });
}
