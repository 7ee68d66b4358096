/*
 * Checks that pushing a ProxyState carries the stored proxy settings into the system properties
 * and Qt's application proxy, and that popping puts the earlier state back. Each case prepares the
 * preference store and the properties, pushes, looks at both places, and usually pops and looks
 * again. Properties and application proxy are shared by the whole process, so the fixture cleans
 * them around each test. Push and pop must alternate, and a call out of turn has to fail before it
 * changes anything.
 */
#include "platform/ProxyState.h"
#include "platform/SystemProperties.h"

#include "util/PreferenceStore.h"

#include "util/KvException.h"

#include <gtest/gtest.h>

namespace {

// These are the keys that clear() removes. A test that sets another property would leave it behind
// for the tests after it.
const QStringList ALL_KEYS = {"http.proxySet",      "http.proxyHost",  "http.proxyPort",  "http.proxyUser",
                              "http.proxyPassword", "https.proxyHost", "https.proxyPort", "https.proxyUser",
                              "https.proxyPassword"};

class ProxyStateTest : public ::testing::Test {
protected:
    // Cleared before the test too, since several cases depend on a property being absent and not
    // merely empty.
    void SetUp() override { clear(); }
    void TearDown() override
    {
        clear();
        // A test that ended between push and pop would otherwise leave its proxy in force for
        // later network tests.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    }
    static void clear()
    {
        for (const QString& key : ALL_KEYS)
            SystemProperties::remove(key);
    }
    // Gives back the message of the expected exception, or a marker text that no expected message
    // equals. Another kind of exception passes through and fails the test.
    QString failureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const IllegalStateException& e) {
            return e.message();
        }
        return QStringLiteral("<no failure>");
    }

    PreferenceStore m_store;
};

} // namespace

TEST_F(ProxyStateTest, PushSetsBothSchemesAndPopRestoresOrRemoves)
{
    // In capitals on purpose: after the pop the property reads "true", so the old state is kept as
    // yes or no and not as text.
    SystemProperties::set(QStringLiteral("http.proxySet"), QStringLiteral("TRUE"));
    SystemProperties::set(QStringLiteral("http.proxyHost"), QStringLiteral("old.example"));
    SystemProperties::set(QStringLiteral("http.proxyUser"), QStringLiteral("user"));
    // The store has http keys only; the same host and port must show up under the https keys as
    // well.
    m_store.setValue(QStringLiteral("http.proxySet"), true);
    m_store.setValue(QStringLiteral("http.proxyHost"), QStringLiteral("proxy.example"));
    m_store.setValue(QStringLiteral("http.proxyPort"), QStringLiteral("3128"));

    const QNetworkProxy before = QNetworkProxy::applicationProxy();
    ProxyState state(&m_store);
    state.pushState();
    EXPECT_EQ(SystemProperties::get(QStringLiteral("http.proxySet")), QStringLiteral("true"));
    for (const char* key : {"http.proxyHost", "https.proxyHost"})
        EXPECT_EQ(SystemProperties::get(QLatin1String(key)), QStringLiteral("proxy.example")) << key;
    for (const char* key : {"http.proxyPort", "https.proxyPort"})
        EXPECT_EQ(SystemProperties::get(QLatin1String(key)), QStringLiteral("3128")) << key;
    const QNetworkProxy pushed = QNetworkProxy::applicationProxy();
    EXPECT_EQ(pushed.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(pushed.hostName(), QStringLiteral("proxy.example"));
    // The port is stored as the text "3128" and has to reach Qt as a number.
    EXPECT_EQ(pushed.port(), 3128);

    SystemProperties::set(QStringLiteral("http.proxyUser"), QStringLiteral("changed meanwhile"));
    state.popState();
    EXPECT_EQ(SystemProperties::get(QStringLiteral("http.proxySet")), QStringLiteral("true"));
    EXPECT_EQ(SystemProperties::get(QStringLiteral("http.proxyHost")), QStringLiteral("old.example"));
    // These three were absent before the push, so the pop must remove them; isNull() tells a
    // removed property from one set to an empty text.
    for (const char* key : {"http.proxyPort", "https.proxyHost", "https.proxyPort"})
        EXPECT_TRUE(SystemProperties::get(QLatin1String(key)).isNull()) << key;
    // User and password are neither changed nor restored.
    EXPECT_EQ(SystemProperties::get(QStringLiteral("http.proxyUser")), QStringLiteral("changed meanwhile"));
    EXPECT_EQ(QNetworkProxy::applicationProxy(), before);
    EXPECT_FALSE(state.isPushed());
}

TEST_F(ProxyStateTest, ProxyOffClearsTheProperties)
{
    SystemProperties::set(QStringLiteral("https.proxyPort"), QStringLiteral("8080"));
    ProxyState state(&m_store);
    // Nothing was put into the store, and a missing "http.proxySet" there counts as off.
    state.pushState();
    EXPECT_EQ(SystemProperties::get(QStringLiteral("http.proxySet")), QStringLiteral("false"));
    // The https port held 8080 until the push, so this also shows that old values are overwritten
    // when the proxy is off.
    for (const char* key : {"http.proxyHost", "http.proxyPort", "https.proxyHost", "https.proxyPort"})
        EXPECT_EQ(SystemProperties::get(QLatin1String(key)), QStringLiteral("")) << key;
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    state.popState();
    // An absent "http.proxySet" was "no" and comes back as "false".
    EXPECT_EQ(SystemProperties::get(QStringLiteral("http.proxySet")), QStringLiteral("false"));
    EXPECT_EQ(SystemProperties::get(QStringLiteral("https.proxyPort")), QStringLiteral("8080"));
}

TEST_F(ProxyStateTest, PushAndPopOutOfTurnFailAndChangeNothing)
{
    ProxyState state(&m_store);
    EXPECT_EQ(failureOf([&] { state.popState(); }), QStringLiteral("Assertion failed: proxy on in pushState"));
    EXPECT_TRUE(SystemProperties::get(QStringLiteral("http.proxySet")).isNull());

    state.pushState();
    // The store now differs from what was pushed. If the second push wrote before it checked, the
    // host would read "other" below.
    m_store.setValue(QStringLiteral("http.proxySet"), true);
    m_store.setValue(QStringLiteral("http.proxyHost"), QStringLiteral("other"));
    EXPECT_EQ(failureOf([&] { state.pushState(); }), QStringLiteral("Assertion failed: proxy already in pushState"));
    EXPECT_EQ(SystemProperties::get(QStringLiteral("http.proxyHost")), QStringLiteral(""));
    EXPECT_TRUE(state.isPushed());
    // The refused push must not have replaced the saved state: this pop still returns to the time
    // before the first push, when no host was set.
    state.popState();
    EXPECT_TRUE(SystemProperties::get(QStringLiteral("http.proxyHost")).isNull());

    EXPECT_EQ(failureOf([] { ProxyState(nullptr); }), QStringLiteral("Assertion failed: Value of preferenceStore is null."));
}

TEST_F(ProxyStateTest, ProxyOnWithoutUsableHostOrPortConnectsDirectly)
{
    m_store.setValue(QStringLiteral("http.proxySet"), true);
    m_store.setValue(QStringLiteral("http.proxyHost"), QStringLiteral("proxy.example"));
    m_store.setValue(QStringLiteral("http.proxyPort"), QStringLiteral("not a port"));
    ProxyState state(&m_store);
    state.pushState();
    // The property takes the stored text as it is; it is just Qt's proxy, which needs a number,
    // that falls back to a direct connection.
    EXPECT_EQ(SystemProperties::get(QStringLiteral("http.proxyPort")), QStringLiteral("not a port"));
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    state.popState();
}
