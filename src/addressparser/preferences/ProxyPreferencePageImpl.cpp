#include "ProxyPreferencePageImpl.h"

#include "PreferenceHelp.h"

void ProxyPreferencePageImpl::performHelp()
{
    PreferenceHelp::openHelpPage(kHelpPage);
}
