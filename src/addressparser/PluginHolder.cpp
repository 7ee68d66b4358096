/*
 * Keeps one process-wide pointer to the application object behind a mutex, so reads and changes
 * from several threads do not interleave. The slot does not own the object: the lock ends when a
 * call returns, and the caller uses the pointer without it.
 */
#include "PluginHolder.h"

#include "util/AssertUtil.h"
#include "util/KvException.h"

#include <mutex>

namespace {
std::mutex& holderMutex()
{
    static std::mutex mutex;
    return mutex;
}
IPlugin* g_plugin = nullptr;
} // namespace

void PluginHolder::setDefault(IPlugin* plugin)
{
    AssertUtil::isNotNull(plugin, QStringLiteral("Plugin"));
    std::lock_guard<std::mutex> lock(holderMutex());
    if (g_plugin)
        throw IllegalStateException(QStringLiteral("Plugin already set"));
    g_plugin = plugin;
}

IPlugin* PluginHolder::getDefault()
{
    std::lock_guard<std::mutex> lock(holderMutex());
    if (!g_plugin)
        throw IllegalStateException(QStringLiteral("Plugin not set"));
    return g_plugin;
}

bool PluginHolder::isSet()
{
    std::lock_guard<std::mutex> lock(holderMutex());
    return g_plugin != nullptr;
}

void PluginHolder::release(IPlugin* plugin)
{
    std::lock_guard<std::mutex> lock(holderMutex());
    // An object other than the one held leaves the slot as it is.
    if (g_plugin == plugin)
        g_plugin = nullptr;
}

IPlugin* PluginHolder::replaceForTesting(IPlugin* plugin)
{
    std::lock_guard<std::mutex> lock(holderMutex());
    IPlugin* held = g_plugin;
    g_plugin = plugin;
    return held;
}
