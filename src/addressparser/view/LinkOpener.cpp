#include "LinkOpener.h"

#include "platform/WebPageFetcher.h"
#include "util/AppLogger.h"

bool LinkOpener::open(const QString& address)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("LinkOpener"));
    try {
        WebPageFetcher::openUrl(address);
        return true;
    } catch (const std::exception& failure) {
        LOG->errorWithCause(QStringLiteral("Cannot open the link ") + address, failure);
        return false;
    }
}
