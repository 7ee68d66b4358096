#pragma once

class HttpClient;
class PreferenceStore;

/// Gives one HTTP client the proxy the user entered.
class HttpClientProxySetup {
public:
    /// When "http.proxySet" is on, the client's proxy becomes
    /// ("http.proxyHost", "http.proxyPort"); otherwise the client is left
    /// unchanged. A proxy switched on without a usable host or port throws
    /// IOException rather than sending the request past the proxy.
    static void configure(HttpClient& client, const PreferenceStore& store);
};
