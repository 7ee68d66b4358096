// The addresses behind the help, web, mail and map links, as the opener
// receives them.
#include "addressparser/HelpBrowser.h"
#include "addressparser/HistoryPageLink.h"
#include "addressparser/IPlugin.h"
#include "addressparser/LanguageSettings.h"
#include "addressparser/LinkLauncher.h"
#include "addressparser/LinkSettings.h"
#include "addressparser/MapLinkBuilder.h"
#include "addressparser/PluginHolder.h"
#include "addressparser/RecommendMailLink.h"
#include "addressparser/WebPageLinks.h"
#include "TestSupport.h"
#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Kept without a trailing slash. SetUp stores the site with a slash added, while the expected
// addresses hold a single slash before "orv2bo", so the tests also pin that the two parts are
// joined with one slash.
const QString kHelpSite = QStringLiteral("http://help.example.org");
const QString kHelpBase = kHelpSite + QStringLiteral("/orv2bo/help/topic/karvelo/html/");
const QString kWebSite = QStringLiteral("https://www.example.org");

const QLocale kGermany(QLocale::German, QLocale::Germany);
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Each test drives a link class with m_store as its settings and reads back what reached m_opener,
// so no browser or mail program starts. The opener, the system locale source and the plugin holder
// are process-wide, which is why SetUp and TearDown both put them into a known state.
class LinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::setUrlOpener(m_opener);
        m_store.setValue(LinkSettings::HELP_SITE_KEY, kHelpSite + QStringLiteral("/"));
        m_store.setValue(LinkSettings::WEB_SITE_KEY, kWebSite);
        PluginHolder::replaceForTesting(nullptr); // no application, whatever ran before
    }
    void TearDown() override
    {
        Platform::setUrlOpener(nullptr);
        // Hands over an empty function in place of the lambda from onSystem, so a locale chosen in
        // one test does not answer in the next.
        LanguageSettings::setSystemLocaleSource({});
        PluginHolder::replaceForTesting(nullptr); // a test's application lives on its stack
    }
    // The lambda holds its own copy of the locale, because it is called long after this method has
    // returned and a reference to the parameter would dangle.
    void onSystem(const QLocale& locale)
    {
        LanguageSettings::setSystemLocaleSource([locale]() { return locale; });
    }
    // A null string means "no setting" and resets the key to its default. An empty but non-null
    // string would be stored as a value, which is a different case.
    void setLanguage(const QString& value)
    {
        if (value.isNull())
            m_store.setToDefault(QStringLiteral("language"));
        else
            m_store.setValue(QStringLiteral("language"), value);
    }
    // With nothing recorded the index is -1, and value() then gives a null string where at() would
    // assert. A test in which no link was opened therefore fails on the comparison.
    QString lastAddress() const { return m_opener->addresses().value(m_opener->addresses().size() - 1); }

    testsupport::ScopedWorkDir m_dir; // the log of refused starts lands here
    std::shared_ptr<RecordingUrlOpener> m_opener = std::make_shared<RecordingUrlOpener>();
    PreferenceStore m_store;
};

TEST_F(LinksTest, HelpPagesFollowTheInterfaceLanguage)
{
    // The stored language is trimmed and compared without regard to case, so "EN " beats a German
    // system. Without a setting the system language decides, and a language other than German or
    // English ends at the English pages, as the "fr" row shows. In an address the last letter of a
    // page ending in "htm" or "html" is percent-encoded ("m" as %6D, "l" as %6C); "page.txt" goes
    // through as it is.
    const struct {
        const char* language; // null: no setting
        QLocale system;
        const char* page;     // null: the default page
        const char* address;  // after the help base
    } cases[] = {
        {"de", kUs, "pref_vcard.htm", "kvo_sl_free_de/pref_vcard.ht%6D"},
        {"EN ", kGermany, "pref_vcard.htm", "kvo_sl_free_en/pref_vcard.ht%6D"},
        {nullptr, kGermany, "pref_vcard.htm", "kvo_sl_free_de/pref_vcard.ht%6D"},
        {nullptr, QLocale::c(), nullptr, "kvo_sl_free_en/intro.ht%6D"},
        {"fr", QLocale(QLocale::French, QLocale::France), nullptr, "kvo_sl_free_en/intro.ht%6D"},
        {"en", kGermany, "page.html", "kvo_sl_free_en/page.htm%6C"},
        {"en", kGermany, "page.txt", "kvo_sl_free_en/page.txt"},
    };
    for (const auto& c : cases) {
        onSystem(c.system);
        setLanguage(c.language ? QString::fromLatin1(c.language) : QString());
        HelpBrowser::openHelpPage(m_store, c.page ? QString::fromLatin1(c.page) : QString());
        EXPECT_EQ(lastAddress(), kHelpBase + QString::fromLatin1(c.address)) << (c.language ? c.language : "-");
    }
    // One address per row, seven in all. lastAddress() alone would not notice a call that opened
    // its page twice.
    EXPECT_EQ(m_opener->addresses().size(), int(std::size(cases)));
}

TEST_F(LinksTest, HelpOfTheApplicationNeedsTheApplication)
{
    // Caught by hand because EXPECT_THROW checks the exception's type but not its message.
    try {
        HelpBrowser::openHelp();
        FAIL() << "expected Plugin not set";
    } catch (const IllegalStateException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Plugin not set"));
    }
    // The missing application has to be noticed before an address goes out, not after.
    EXPECT_TRUE(m_opener->addresses().isEmpty());

    // With an application its store speaks.
    struct StorePlugin : IPlugin {
        PreferenceStore* store;
        // A reference has to be returned and the test has no registry to offer, so a call would
        // end the test with an exception.
        ImageRegistry& getImageRegistry() override { throw IllegalStateException(QStringLiteral("unused")); }
        void refreshHotKeyState() override {}
        void refreshUserDefinedFields() override {}
        PreferenceStore* getPreferenceStore() override { return store; }
        bool savePreferenceStore() override { return true; }
        void refreshUserDefinedFields(bool) override {}
        IMainWindow* getWindow() override { return nullptr; }
    } plugin;
    plugin.store = &m_store;
    PluginHolder::setDefault(&plugin);
    setLanguage(QStringLiteral("de"));
    HelpBrowser::openHelp();
    // The second argument takes the place of "kvo_sl_free" in the folder name, and the language is
    // still appended: "other" with "de" gives "other_de".
    HelpBrowser::openHelp(QStringLiteral("pref_proxy.htm"), QStringLiteral("other"));
    EXPECT_EQ(m_opener->addresses(),
              (QStringList{kHelpBase + QStringLiteral("kvo_sl_free_de/intro.ht%6D"),
                           kHelpBase + QStringLiteral("other_de/pref_proxy.ht%6D")}));
}

TEST_F(LinksTest, WebPagesHaveNoSuffixInGerman)
{
    // English pages carry "_en" between the path and the ending: "/karvelo_history" becomes
    // "/karvelo_history_en.htm" before its last letter is encoded. The first two rows set the
    // language against the system's, so they fail if the system's were used instead.
    const struct {
        const char* language;
        QLocale system;
        const char* path;
        const char* address;
    } cases[] = {
        {"de", kUs, "/karvelo_history", "/karvelo_history.ht%6D"},
        {"en", kGermany, "/karvelo_history", "/karvelo_history_en.ht%6D"},
        {nullptr, kUs, "/karvelo_adressen_beispiele_einstellungen", "/karvelo_adressen_beispiele_einstellungen_en.ht%6D"},
        {nullptr, kGermany, "/karvelo_adressen_beispiele_einstellungen", "/karvelo_adressen_beispiele_einstellungen.ht%6D"},
        {nullptr, QLocale::c(), "/karvelo_history", "/karvelo_history_en.ht%6D"},
    };
    for (const auto& c : cases) {
        onSystem(c.system);
        setLanguage(c.language ? QString::fromLatin1(c.language) : QString());
        WebPageLinks::openPage(m_store, QString::fromLatin1(c.path));
        EXPECT_EQ(lastAddress(), kWebSite + QString::fromLatin1(c.address)) << c.path;
    }
}

TEST_F(LinksTest, HistoryPageInTheLanguageOfTheStore)
{
    // The French system without a setting gets the English page, since the address has just two
    // forms: no suffix for German, "_en" for the rest.
    const struct {
        const char* language;
        QLocale system;
        const char* address;
    } cases[] = {
        {"de", kUs, "/karvelo_history.ht%6D"},
        {" EN", kGermany, "/karvelo_history_en.ht%6D"},
        {nullptr, kGermany, "/karvelo_history.ht%6D"},
        {nullptr, QLocale(QLocale::French, QLocale::France), "/karvelo_history_en.ht%6D"},
    };
    for (const auto& c : cases) {
        onSystem(c.system);
        setLanguage(c.language ? QString::fromLatin1(c.language) : QString());
        HistoryPageLink::open(m_store);
        EXPECT_EQ(lastAddress(), kWebSite + QString::fromLatin1(c.address)) << (c.language ? c.language : "-");
    }
    EXPECT_EQ(m_opener->addresses().size(), int(std::size(cases)));
}

TEST_F(LinksTest, LanguageCodeAndDefaultLocaleFollowTheRule)
{
    // A copy of the process-wide default locale. The loop below changes that default in each row,
    // so it is put back at the end. The checks in between are EXPECTs, which do not leave the test
    // early and so cannot skip the restore.
    const QLocale before;
    // Unlike the help pages, the code is not narrowed to German and English. A stored "fr" is
    // ignored, and the Italian system then answers with "it" itself.
    const struct {
        const char* language;
        QLocale system;
        const char* code;
        QLocale::Language locale;
    } cases[] = {
        {"EN", kGermany, "en", QLocale::English},
        {" de ", kUs, "de", QLocale::German},
        {"fr", QLocale(QLocale::Italian, QLocale::Italy), "it", QLocale::Italian},
        {nullptr, QLocale(QLocale::French, QLocale::France), "fr", QLocale::French},
        // The POSIX locale reads as English.
        {nullptr, QLocale::c(), "en", QLocale::English},
    };
    for (const auto& c : cases) {
        onSystem(c.system);
        setLanguage(c.language ? QString::fromLatin1(c.language) : QString());
        EXPECT_EQ(LanguageSettings::getLanguage(m_store), QString::fromLatin1(c.code)) << (c.language ? c.language : "-");
        LanguageSettings::applyDefaultLocale(m_store);
        // A default-constructed QLocale takes the default set by applyDefaultLocale, so this reads
        // the effect of the line before.
        EXPECT_EQ(QLocale().language(), c.locale) << (c.language ? c.language : "-");
    }
    QLocale::setDefault(before);
}

TEST_F(LinksTest, SitesDefaultToThePagesBesideTheProgram)
{
    // A store of its own, because SetUp has already written both sites into m_store and the
    // defaults would not show there.
    PreferenceStore empty;
    const QString pages = LinkSettings::localPagesUrl();
    EXPECT_TRUE(pages.startsWith(QStringLiteral("file:///"))) << pages.toStdString();
    EXPECT_TRUE(pages.endsWith(QStringLiteral("/karvex-pages"))) << pages.toStdString();
    EXPECT_EQ(LinkSettings::helpBase(empty), pages + QStringLiteral("/orv2bo/help/topic/karvelo/html/"));
    EXPECT_EQ(LinkSettings::webSite(empty), pages);
    EXPECT_EQ(LinkSettings::mapService(empty), QStringLiteral("https://maps.google.com"));
    // A blank setting counts as none.
    empty.setValue(LinkSettings::MAP_SERVICE_KEY, QStringLiteral("  "));
    EXPECT_EQ(LinkSettings::mapService(empty), QStringLiteral("https://maps.google.com"));
}

TEST_F(LinksTest, MapLinksEncodeTheAddress)
{
    setLanguage(QStringLiteral("de"));
    const QString none;
    // The four address parts come first for the start, then for the destination. Null parts are
    // left out together with their comma, so street, city and country give
    // "Hauptstrasse%201%2cMuenchen%2cGermany". The destination has no parts at all, yet "daddr="
    // stays in the link with an empty value.
    EXPECT_EQ(MapLinkBuilder::routeLink(m_store, QStringLiteral("Hauptstraße 1"), QStringLiteral("München"), none,
                                        QStringLiteral("Germany"), none, none, none, none),
              QStringLiteral("https://maps.google.com/maps?hl=de&saddr=Hauptstrasse%201%2cMuenchen%2cGermany&daddr="));
    // Umlauts and the sharp s are spelled out in ASCII before encoding. "+" must become %2b, as a
    // query would otherwise read it as a space, and "#" must become %23, as it would start the
    // fragment. Characters such as "/", ":" and "?" pass unchanged, while "é" is encoded as its
    // two UTF-8 bytes.
    const struct {
        const char* street;
        const char* encoded;
    } cases[] = {
        {"Ämter-Öde Übergasse", "Aemter-Oede%20Uebergasse"},
        {"1+2 #3/a:b?c=d@e", "1%2b2%20%233/a:b?c=d@e"},
        {"Rue de l'église", "Rue%20de%20l'%c3%a9glise"},
        {"Zone €5", "Zone%20€5"},
        {"a\tb", "a%09b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapLinkBuilder::searchLink(m_store, QString::fromUtf8(c.street), none, none, none),
                  QStringLiteral("https://maps.google.com/maps?f=q&hl=de&q=") + QString::fromUtf8(c.encoded))
            << c.street;
    }
    EXPECT_TRUE(MapLinkBuilder::transliterate(QString()).isNull());
    // The destination after a "#" stays part of the query for the browser.
    setLanguage(QStringLiteral("en"));
    // The service is given with a trailing slash here, and the expected link still has one slash
    // before "maps".
    m_store.setValue(LinkSettings::MAP_SERVICE_KEY, QStringLiteral("http://maps.example.org/"));
    MapLinkBuilder::openRouteLink(m_store, QStringLiteral("Apt #4"), none, none, none, none, QStringLiteral("Bonn"),
                                  none, QStringLiteral("Germany"));
    EXPECT_EQ(lastAddress(), QStringLiteral("http://maps.example.org/maps?hl=en&saddr=Apt%20%234&daddr=Bonn%2cGermany"));
    const QUrlQuery query(m_opener->urls().last());
    // Read from the parsed QUrl rather than from the text. FullyDecoded turns %2c back into a
    // comma, so the value can be compared in plain form.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("daddr"), QUrl::FullyDecoded), QStringLiteral("Bonn,Germany"));
    MapLinkBuilder::openSearchLink(m_store, none, QStringLiteral("Köln"), QStringLiteral("NRW"), none);
    EXPECT_EQ(lastAddress(), QStringLiteral("http://maps.example.org/maps?f=q&hl=en&q=Koeln%2cNRW"));
}

TEST_F(LinksTest, AFailedStartIsOnlyLogged)
{
    m_opener->setSucceeds(false);
    EXPECT_FALSE(LinkLauncher::open(QStringLiteral("https://example.org/x.htm")));
    EXPECT_NO_THROW(HelpBrowser::openHelpPage(m_store));
    EXPECT_NO_THROW(RecommendMailLink::open(m_store));
    // The recorder notes an address even when it is told to report failure, so the three calls
    // above leave three entries.
    EXPECT_EQ(m_opener->addresses().size(), 3);
    // An address that is no web, mail or file address is refused the same way.
    m_opener->setSucceeds(true);
    EXPECT_FALSE(LinkLauncher::open(QStringLiteral("javascript:alert(1)")));
    // Still three: the scheme was turned down before the opener was asked, although the opener
    // would now succeed.
    EXPECT_EQ(m_opener->addresses().size(), 3);
    // A null address counts as a caller's mistake and throws, while an address that cannot be
    // opened gives false.
    EXPECT_THROW(LinkLauncher::open(QString()), IllegalStateException);
}

TEST_F(LinksTest, AHelpPageNoBrowserShowsIsReportedWithItsAddress)
{
    QStringList reported;
    // The reporter is kept beyond this call and refers to the local list, so it has to be taken
    // out again before the list goes out of scope.
    HelpBrowser::setUnopenedPageReporter([&reported](const QString& address) { reported.append(address); });
    setLanguage(QStringLiteral("en"));
    HelpBrowser::openHelpPage(m_store, QStringLiteral("pref_vcard.htm"));
    EXPECT_TRUE(reported.isEmpty()); // the browser came up
    m_opener->setSucceeds(false);
    HelpBrowser::openHelpPage(m_store, QStringLiteral("pref_vcard.htm"));
    HelpBrowser::setUnopenedPageReporter({});
    // The reporter gets the address in its readable form, ending in ".htm", and not the "ht%6D"
    // form that goes to the opener. One entry proves that the successful call before it reported
    // nothing.
    EXPECT_EQ(reported, QStringList{kHelpBase + QStringLiteral("kvo_sl_free_en/pref_vcard.htm")});
}

TEST_F(LinksTest, RecommendationMailInTheInterfaceLanguage)
{
    for (const char* language : {"de", "en"}) {
        setLanguage(QString::fromLatin1(language));
        RecommendMailLink::open(m_store);
        // Going through QByteArray compares the characters; comparing the two const char pointers
        // would compare addresses.
        const bool german = QByteArray(language) == "de";
        const QUrl mail = m_opener->urls().last();
        EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
        // A mailto address keeps the recipient in its path, so an empty path means that the user
        // fills in the receiver.
        EXPECT_TRUE(mail.path().isEmpty());
        const QUrlQuery query(mail);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), RecommendMailLink::subject(german));
        const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        EXPECT_EQ(body, RecommendMailLink::body(german, kWebSite));
        EXPECT_TRUE(body.contains(QLatin1Char('\n')));
        EXPECT_TRUE(body.contains(kWebSite));
        // The line breaks checked above in the decoded body have to travel as %0A in the raw
        // address.
        EXPECT_TRUE(lastAddress().contains(QStringLiteral("%0A")));
    }
    EXPECT_NE(RecommendMailLink::subject(true), RecommendMailLink::subject(false));
    // Pages on this computer mean nothing to a friend.
    EXPECT_FALSE(RecommendMailLink::body(false, QStringLiteral("file:///opt/karvex/karvex-pages")).contains(QStringLiteral("file:")));
}

} // namespace
