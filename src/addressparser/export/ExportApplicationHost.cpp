#include "ExportApplicationHost.h"

#include "util/KvException.h"

#include <atomic>

namespace {
std::atomic<ExportApplicationHost*> g_host{nullptr};
}

ExportApplicationHost* ExportHostHolder::getDefault()
{
    ExportApplicationHost* host = g_host.load();
    if (host == nullptr)
        throw IllegalStateException(QStringLiteral("Plugin not set"));
    return host;
}

bool ExportHostHolder::hasDefault()
{
    return g_host.load() != nullptr;
}

void ExportHostHolder::setDefault(ExportApplicationHost* host)
{
    g_host = host;
}
