#pragma once

#include <memory>

class ProcessLauncher;
class UrlOpener;
class RegistryReader;
class PlatformEnvironment;

/// Picks the implementation of each platform facility, so that callers need
/// no knowledge of the system they run on. The real implementations are
/// created on first use; tests install recording doubles and restore the
/// real ones by installing nullptr. Thread-safe; a caller keeps the returned
/// pointer for the length of one operation.
class Platform {
public:
    static std::shared_ptr<ProcessLauncher> processLauncher();
    static std::shared_ptr<UrlOpener> urlOpener();
    static std::shared_ptr<RegistryReader> registryReader();
    static std::shared_ptr<PlatformEnvironment> environment();

    static void setProcessLauncher(std::shared_ptr<ProcessLauncher> launcher);
    static void setUrlOpener(std::shared_ptr<UrlOpener> opener);
    static void setRegistryReader(std::shared_ptr<RegistryReader> reader);
    static void setEnvironment(std::shared_ptr<PlatformEnvironment> environment);
};
