#include "LinkLauncher.h"

#include "platform/WebPageFetcher.h"
#include "util/AppLogger.h"
#include "util/AssertUtil.h"
#include "util/KvException.h"

bool LinkLauncher::open(const QString& address)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("LinkLauncher"));
    AssertUtil::isNotNull(address, QStringLiteral("url"));
    try {
        WebPageFetcher::openUrl(address);
        return true;
    } catch (const IOException& failure) {
        LOG->warn(QStringLiteral("Cannot open a link: ") + failure.message());
        LOG->fine(QStringLiteral("Link: ") + address);
        return false;
    }
}
