#include "ApplicationsPreferencePage.h"

#include "PreferenceHelp.h"

void ApplicationsPreferencePage::performHelp()
{
    PreferenceHelp::openHelpPage(QStringLiteral("intro.htm"));
}
