/*
 * Passes a help request to the installed opener, or to HelpBrowser while none is set; installing
 * an empty function restores HelpBrowser.
 */
#include "PreferenceHelp.h"

#include "addressparser/HelpBrowser.h"

namespace {
PreferenceHelp::Opener& opener()
{
    static PreferenceHelp::Opener current;
    return current;
}
} // namespace

void PreferenceHelp::setOpener(Opener newOpener)
{
    opener() = std::move(newOpener);
}

bool PreferenceHelp::hasOpener()
{
    return static_cast<bool>(opener());
}

void PreferenceHelp::openHelpPage(const QString& page)
{
    if (opener())
        opener()(page);
    else
        HelpBrowser::openHelp(page);
}
