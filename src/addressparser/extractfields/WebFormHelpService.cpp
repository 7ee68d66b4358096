#include "WebFormHelpService.h"

#include "addressparser/input/DataInputHelpListener.h"

void DataInputHelpService::showHelpPage(const QString& page)
{
    // The data inputs know one help page; the web-form dialogs ask for it too.
    (void)page;
    DataInputHelpListener listener;
    listener.widgetSelected(SelectionEvent{});
}
