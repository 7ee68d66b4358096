// The proxy page: its controls, what OK stores, and that a request made
// afterwards follows the stored proxy.

#include "PageHarness.h"
#include "addressparser/preferences/ProxyPreferencePageImpl.h"
#include "platform/WebPageFetcher.h"
#include "tests/platform/LoopbackHttp.h"
#include "util/KvException.h"

#include <gtest/gtest.h>

namespace {

using Harness = PageHarness<ProxyPreferencePageImpl>;

// Each label is checked with its field, so a page that greys out the field but leaves its label
// active fails here. A failure is reported at a line of this helper, not at the calling test; the
// test name tells which state was expected.
void expectFieldsEnabled(const ProxyPreferencePage& page, bool enabled)
{
    EXPECT_EQ(page.hostLabel()->isEnabled(), enabled);
    EXPECT_EQ(page.hostField()->isEnabled(), enabled);
    EXPECT_EQ(page.portLabel()->isEnabled(), enabled);
    EXPECT_EQ(page.portField()->isEnabled(), enabled);
}

TEST(ProxyPreferencePageTest, NothingStoredGivesAnUncheckedBoxAndDisabledEmptyFields)
{
    Harness h;
    ProxyPreferencePage& page = h.build();
    EXPECT_FALSE(page.enableBox()->isChecked());
    expectFieldsEnabled(page, false);
    // QString compares a null and an empty text as equal, so these two checks hold whichever of
    // the two the field returns.
    EXPECT_EQ(page.hostField()->text(), QString());
    EXPECT_EQ(page.portField()->text(), QString());
    EXPECT_EQ(page.getDescription(), QStringLiteral("Proxy Settings"));
    h.screenshot(QStringLiteral("proxy_page"));
}

TEST(ProxyPreferencePageTest, StoredProxyIsShownEnabled)
{
    Harness h;
    // The three values go in before build(), because the controls are expected to show them as
    // soon as the page exists. The port is stored as text, like the host.
    h.store->setValue(ProxyPreferencePage::kProxySet, true);
    h.store->setValue(ProxyPreferencePage::kProxyHost, QStringLiteral("proxy.example"));
    h.store->setValue(ProxyPreferencePage::kProxyPort, QStringLiteral("3128"));
    ProxyPreferencePage& page = h.build();
    EXPECT_TRUE(page.enableBox()->isChecked());
    expectFieldsEnabled(page, true);
    EXPECT_EQ(page.hostField()->text(), QStringLiteral("proxy.example"));
    EXPECT_EQ(page.portField()->text(), QStringLiteral("3128"));
}

TEST(ProxyPreferencePageTest, TheBoxSwitchesTheFieldsAndOkStoresTrimmedTextsEitherWay)
{
    Harness h;
    ProxyPreferencePage& page = h.build();
    page.enableBox()->click();
    expectFieldsEnabled(page, true);
    // Blanks and a tab surround the host, so the stored value shows whether both kinds of white
    // space are cut off.
    page.hostField()->setText(QStringLiteral("  proxy.example\t"));
    page.portField()->setText(QStringLiteral(" 8080 "));
    ASSERT_TRUE(page.performOk());
    EXPECT_TRUE(h.store->getBoolean(ProxyPreferencePage::kProxySet));
    EXPECT_EQ(h.store->getString(ProxyPreferencePage::kProxyHost), QStringLiteral("proxy.example"));
    EXPECT_EQ(h.store->getString(ProxyPreferencePage::kProxyPort), QStringLiteral("8080"));

    page.enableBox()->click();
    expectFieldsEnabled(page, false);
    // Switching the box off keeps the typed text, and the blanks are still there after the first
    // OK: trimming applies to the stored copy, not to the field.
    EXPECT_EQ(page.hostField()->text(), QStringLiteral("  proxy.example\t"));
    // setText() also works on a disabled field. The text is no number, yet performOk() returns
    // true and stores it: the page does not check the port.
    page.portField()->setText(QStringLiteral("not a port"));
    ASSERT_TRUE(page.performOk());
    EXPECT_FALSE(h.store->getBoolean(ProxyPreferencePage::kProxySet));
    EXPECT_EQ(h.store->getString(ProxyPreferencePage::kProxyHost), QStringLiteral("proxy.example"));
    EXPECT_EQ(h.store->getString(ProxyPreferencePage::kProxyPort), QStringLiteral("not a port"));
}

TEST(ProxyPreferencePageTest, DefaultsStoreNothingUntilOkThenFalseAndTwoEmptyValues)
{
    Harness h;
    h.store->setValue(ProxyPreferencePage::kProxySet, true);
    h.store->setValue(ProxyPreferencePage::kProxyHost, QStringLiteral("proxy.example"));
    h.store->setValue(ProxyPreferencePage::kProxyPort, QStringLiteral("3128"));
    ProxyPreferencePage& page = h.build();
    page.defaultsButton()->click();
    EXPECT_FALSE(page.enableBox()->isChecked());
    expectFieldsEnabled(page, false);
    EXPECT_EQ(page.hostField()->text(), QString());
    // The click on Restore Defaults changed the controls alone; the store still holds true and
    // 3128 until performOk() below.
    EXPECT_TRUE(h.store->getBoolean(ProxyPreferencePage::kProxySet));
    EXPECT_EQ(h.store->getString(ProxyPreferencePage::kProxyPort), QStringLiteral("3128"));

    ASSERT_TRUE(page.performOk());
    EXPECT_FALSE(h.store->getBoolean(ProxyPreferencePage::kProxySet));
    EXPECT_EQ(h.store->getString(ProxyPreferencePage::kProxyHost), QString());
    EXPECT_EQ(h.store->getString(ProxyPreferencePage::kProxyPort), QString());
}

// What the user enters is what the next request uses: through the proxy
// while the box is on (the origin's host name exists only for the proxy),
// straight to the server once it is off, and a clear error for a port that
// is no number.
TEST(ProxyPreferencePageTest, RequestsFollowTheStoredProxy)
{
    LoopbackHttpServer server;
    server.answer("/page", LoopbackHttpServer::response(200, "OK", "text/plain", "arrived"));
    // The proxy is given the server's port, so a request for the made-up host name still ends at
    // the loopback server and is counted by both.
    LoopbackProxy proxy(server.port());
    HttpTimeouts timeouts;
    timeouts.connectMs = timeouts.readMs = 5000;

    Harness h;
    ProxyPreferencePage& page = h.build();
    page.enableBox()->click();
    page.hostField()->setText(QStringLiteral(" 127.0.0.1 "));
    page.portField()->setText(QString::number(proxy.port()));
    ASSERT_TRUE(page.performOk());
    EXPECT_EQ(WebPageFetcher::fetchText(QStringLiteral("http://origin.karvex.test/page"), *h.store, timeouts),
              QStringLiteral("arrived"));
    EXPECT_EQ(proxy.requests().size(), 1);

    // Host and port stay in the store when the box goes off, so the flag alone decides that the
    // next request goes direct.
    page.enableBox()->click();
    ASSERT_TRUE(page.performOk());
    EXPECT_EQ(WebPageFetcher::fetchText(server.url(QStringLiteral("/page")), *h.store, timeouts), QStringLiteral("arrived"));
    EXPECT_EQ(proxy.requests().size(), 1);
    // Two requests reached the server, one through the proxy and one direct, while the proxy's
    // count stayed at 1.
    EXPECT_EQ(server.requests().size(), 2);

    page.enableBox()->click();
    page.portField()->setText(QStringLiteral("abc"));
    ASSERT_TRUE(page.performOk());
    try {
        WebPageFetcher::fetchText(server.url(QStringLiteral("/page")), *h.store, timeouts);
        // Reached only if fetchText() returns. ADD_FAILURE records the failure without leaving the
        // test, so the counts below are still checked.
        ADD_FAILURE() << "a request went out with the port \"abc\"";
    } catch (const IOException& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("The proxy port \"abc\" is not a whole number from 1 to 65535"));
    }
    // Both counts are unchanged: the bad port stops the request before anything is sent, and there
    // is no silent fallback to a direct connection.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(proxy.requests().size(), 1);
}

} // namespace
