#include "OpenUrlListener.h"

#include "WebPageFetcher.h"

void OpenUrlListener::handleEvent() const
{
    WebPageFetcher::openUrl(m_url);
}
