#include "ParserPageHelp.h"

namespace {
ParserPageHelp::Opener& opener()
{
    static ParserPageHelp::Opener current;
    return current;
}
} // namespace

void ParserPageHelp::setOpener(Opener newOpener)
{
    opener() = std::move(newOpener);
}

void ParserPageHelp::openHelpPage(const QString& page)
{
    if (opener())
        opener()(page);
}
