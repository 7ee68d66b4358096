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

void DataInputHelpListener::openPage(const QString& page)
{
    if (opener())
        opener()(page);
}

void DataInputHelpListener::handle(const SelectionEvent& event)
{
    (void)event;
    openPage(QLatin1String(PAGE));
}
