#include "MainViewLinks.h"

#include "HistoryPageLink.h"
#include "RecommendMailLink.h"
#include "WebPageLinks.h"
#include "addressparser/view/BrowserWindow.h"

void HelpMenuLink::run(AddressParser& view)
{
    view.openHelpIntro();
}

void HistoryMenuLink::run(AddressParser& view)
{
    HistoryPageLink::open(*view.getPreferenceStore());
}

void SampleAddressesLink::run(AddressParser& view)
{
    WebPageLinks::openPage(*view.getPreferenceStore(), WebPageLinks::SAMPLE_ADDRESSES_PAGE);
}

void RecommendByMailAction::run(AddressParser& view)
{
    RecommendMailLink::open(*view.getPreferenceStore());
}

DemoMenuAction::DemoMenuAction(AddressParser* view) : ViewAction(view) {}

DemoMenuAction::~DemoMenuAction() = default;

void DemoMenuAction::run(AddressParser& view)
{
    if (!m_demo)
        m_demo = std::make_unique<DemoMovieLink>(view.getShell());
    m_demo->run();
}
