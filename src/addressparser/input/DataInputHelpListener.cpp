#include "DataInputHelpListener.h"

namespace {
DataInputHelpListener::Opener& opener()
{
    static DataInputHelpListener::Opener installed;
    return installed;
}
} // namespace

void DataInputHelpListener::setOpener(Opener newOpener)
{
    opener() = std::move(newOpener);
}

void DataInputHelpListener::handle(const SelectionEvent& event)
{
    (void)event;
    if (opener())
        opener()(QLatin1String(PAGE));
}
