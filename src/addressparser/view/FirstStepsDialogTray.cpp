#include "FirstStepsDialogTray.h"

#include "util/Messages.h"

FirstStepsDialogTray::FirstStepsDialogTray(SideTrayArea* area, IPlugin* application)
    : StartupTrayPage(area, application, ID, AddressParserMessages::getString(QStringLiteral("FirstStepsDialogTray_First_Steps")), shownKey(SHOWN_PREFIX))
{
}
