#include "WelcomeDialog.h"

#include "util/Messages.h"

WelcomeDialog::WelcomeDialog(SideTrayArea* area, IPlugin* application)
    : StartupTrayPage(area, application, ID, AddressParserMessages::getString(QStringLiteral("WelcomeDialog_Welcome")), shownKey(SHOWN_PREFIX))
{
}
