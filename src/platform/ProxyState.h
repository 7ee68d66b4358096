#pragma once

#include <QNetworkProxy>
#include <QString>
#include <array>

class PreferenceStore;

/// Switches the process-wide proxy to the one the user entered, around work
/// that opens connections, and restores it afterwards. The proxy properties
/// ("http.proxySet", "http.proxyHost", "http.proxyPort", "https.proxyHost",
/// "https.proxyPort"; SystemProperties) and the application proxy of the
/// network layer change together. One push/pop pair at a time: nothing else
/// may change them in between.
class ProxyState {
public:
    /// store must be present and outlive this object.
    explicit ProxyState(PreferenceStore* store);

    /// Fails with "Assertion failed: proxy already in pushState" when pushed.
    void pushState();
    /// Fails with "Assertion failed: proxy on in pushState" when not pushed.
    void popState();
    bool isPushed() const { return m_pushed; }

    /// The application proxy the properties describe: an HTTP proxy when
    /// "http.proxySet" is "true" with a host and a valid port, else none.
    static QNetworkProxy proxyFromProperties();

private:
    static constexpr int SAVED_COUNT = 8;
    static const std::array<const char*, SAVED_COUNT> SAVED_KEYS;

    PreferenceStore* m_store;
    bool m_pushed = false;
    bool m_savedProxySet = false;
    std::array<QString, SAVED_COUNT> m_saved;
    QNetworkProxy m_savedApplicationProxy;
};
