#include "HistoryPageLink.h"

#include "WebPageLinks.h"

void HistoryPageLink::open(const PreferenceStore& store)
{
    WebPageLinks::openPage(store, WebPageLinks::HISTORY_PAGE);
}
