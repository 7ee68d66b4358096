#include "Platform.h"

#include "AbsentRegistryReader.h"
#include "DesktopUrlOpener.h"
#include "QtProcessLauncher.h"
#include "SystemEnvironment.h"

#include <mutex>

namespace {
struct Facilities {
    std::mutex mutex;
    std::shared_ptr<ProcessLauncher> launcher;
    std::shared_ptr<UrlOpener> opener;
    std::shared_ptr<RegistryReader> registry;
    std::shared_ptr<PlatformEnvironment> environment;
    // The real environment lives as long as the process, so that its
    // delete-on-exit list is served at exit even while a double is installed.
    std::shared_ptr<PlatformEnvironment> systemEnvironment;
};

Facilities& facilities()
{
    static Facilities instance;
    return instance;
}

template <typename T, typename Real>
std::shared_ptr<T> current(std::shared_ptr<T>& slot)
{
    std::lock_guard lock(facilities().mutex);
    if (!slot)
        slot = std::make_shared<Real>();
    return slot;
}

template <typename T>
void install(std::shared_ptr<T>& slot, std::shared_ptr<T> value)
{
    std::lock_guard lock(facilities().mutex);
    slot = std::move(value);
}
} // namespace

std::shared_ptr<ProcessLauncher> Platform::processLauncher()
{
    return current<ProcessLauncher, QtProcessLauncher>(facilities().launcher);
}

std::shared_ptr<UrlOpener> Platform::urlOpener()
{
    return current<UrlOpener, DesktopUrlOpener>(facilities().opener);
}

std::shared_ptr<RegistryReader> Platform::registryReader()
{
    // Only Windows has a registry; the program no longer runs there.
    return current<RegistryReader, AbsentRegistryReader>(facilities().registry);
}

std::shared_ptr<PlatformEnvironment> Platform::environment()
{
    Facilities& f = facilities();
    std::lock_guard lock(f.mutex);
    if (!f.environment) {
        if (!f.systemEnvironment)
            f.systemEnvironment = std::make_shared<SystemEnvironment>();
        f.environment = f.systemEnvironment;
    }
    return f.environment;
}

void Platform::setProcessLauncher(std::shared_ptr<ProcessLauncher> launcher)
{
    install(facilities().launcher, std::move(launcher));
}

void Platform::setUrlOpener(std::shared_ptr<UrlOpener> opener)
{
    install(facilities().opener, std::move(opener));
}

void Platform::setRegistryReader(std::shared_ptr<RegistryReader> reader)
{
    install(facilities().registry, std::move(reader));
}

void Platform::setEnvironment(std::shared_ptr<PlatformEnvironment> environment)
{
    install(facilities().environment, std::move(environment));
}
