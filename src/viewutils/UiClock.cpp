#include "viewutils/UiClock.h"

#include <memory>
#include <mutex>

namespace {
std::mutex g_mutex;
std::shared_ptr<std::function<qint64()>> g_source;
} // namespace

qint64 UiClock::currentTimeMillis()
{
    std::shared_ptr<std::function<qint64()>> source;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        source = g_source;
    }
    return source ? (*source)() : QDateTime::currentMSecsSinceEpoch();
}

QDateTime UiClock::now()
{
    return QDateTime::fromMSecsSinceEpoch(currentTimeMillis());
}

void UiClock::setSource(std::function<qint64()> source)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (source)
        g_source = std::make_shared<std::function<qint64()>>(std::move(source));
    else
        g_source.reset();
}
