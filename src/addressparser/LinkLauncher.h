#pragma once

#include <QString>

/// Hands an address to the browser or mail program for the links of the
/// main view. A start that fails is logged and goes no further: nobody is
/// shown a message for a browser that did not come up.
class LinkLauncher {
public:
    /// Opens as WebPageFetcher::openUrl does (".htm" and ".html" rewritten);
    /// false when it could not be started. A null address still fails the
    /// "url" assertion.
    static bool open(const QString& address);
};
