#pragma once

#include "ProxyPreferencePage.h"

/// The proxy page of the preference tree (node "proxyPreference").
class ProxyPreferencePageImpl : public ProxyPreferencePage {
    Q_OBJECT
public:
    static inline const QString kNodeId = QStringLiteral("proxyPreference");
    static inline const QString kHelpPage = QStringLiteral("pref_proxy.htm");

    void performHelp() override;

protected:
    /// Nothing to do: the HTTP layer reads the settings afresh at each
    /// request, and the program keeps no proxy cache that would need a reset.
    void afterStore() override {}
};
