#include "ParserPageBase.h"

#include "PreferenceHelp.h"

void ParserPageBase::performHelp()
{
    const QString page = helpPage();
    if (!page.isEmpty())
        PreferenceHelp::openHelpPage(page);
}
