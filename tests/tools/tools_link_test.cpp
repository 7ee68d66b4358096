// karvex-dev link: the addresses the program's links would open.
#include "DevToolRun.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(ToolsLink, PrintsTheAddressAsItIsLaunched)
{
    testsupport::ScopedWorkDir dir;
    // Both sites are set on the command line, so the expected addresses do not depend on where the
    // program's own pages lie.
    const QStringList sites = {"--set", "links.help_site=http://help.example.org", "--set",
                               "links.web_site=http://www.example.org"};
    // The last letter of a page's ending is printed percent-encoded: htm becomes ht%6D and html
    // becomes htm%6C. In English a web page gets _en before its ending, in German nothing. A "-"
    // stands for an empty field and leaves no comma behind, so the route has street, city and
    // country only. Its ß and ü are spelled ss and ue, while the search keeps € as it is but
    // encodes # and + as %23 and %2b.
    const struct {
        QStringList args;
        const char* printed;
    } cases[] = {
        {{"--language", "de", "help", "pref_vcard.htm"},
         "http://help.example.org/orv2bo/help/topic/karvelo/html/kvo_sl_free_de/pref_vcard.ht%6D"},
        {{"--language", "en", "help", "page.html"},
         "http://help.example.org/orv2bo/help/topic/karvelo/html/kvo_sl_free_en/page.htm%6C"},
        {{"--language", "de", "web", "/karvelo_history"}, "http://www.example.org/karvelo_history.ht%6D"},
        {{"--language", "en", "web", "/karvelo_history"}, "http://www.example.org/karvelo_history_en.ht%6D"},
        {{"--language", "de", "route", "Hauptstraße 1", "München", "-", "Germany", "-", "-", "-", "-"},
         "https://maps.google.com/maps?hl=de&saddr=Hauptstrasse%201%2cMuenchen%2cGermany&daddr="},
        {{"--language", "en", "search", "Apt #4+5", "-", "-", "€"}, "https://maps.google.com/maps?f=q&hl=en&q=Apt%20%234%2b5%2c€"},
    };
    for (const auto& c : cases) {
        const devtool::Result r = devtool::run(dir.path(), QStringList{"link"} + sites + c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.text(), QString::fromUtf8(c.printed) + QStringLiteral("\n")) << c.args.join(' ').toStdString();
    }
    // No kind of link, a help link without a page, a search with one field instead of four, and a
    // language other than de and en: each is a usage error with exit code 2 and nothing on stdout.
    for (const QStringList& wrong : {QStringList{"link"}, QStringList{"link", "help"}, QStringList{"link", "search", "a"},
                                     QStringList{"link", "--language", "fr", "help", "x.htm"}}) {
        const devtool::Result r = devtool::run(dir.path(), wrong);
        EXPECT_EQ(r.exitCode, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Without a site the addresses are the program's own pages, which exist:
// the printed file, its rewritten ending undone, is there to open.
TEST(ToolsLink, WithoutASiteNamesThePagesThatShipWithTheProgram)
{
    testsupport::ScopedWorkDir dir;
    // Only the end of each address is compared, since the folder before karvex-pages depends on
    // where the tree lies.
    const struct {
        QStringList args;
        const char* end;
    } cases[] = {
        {{"--language", "de", "help", "intro.htm"}, "/karvex-pages/orv2bo/help/topic/karvelo/html/kvo_sl_free_de/intro.ht%6D"},
        {{"--language", "en", "help", "pref_vcard.htm"},
         "/karvex-pages/orv2bo/help/topic/karvelo/html/kvo_sl_free_en/pref_vcard.ht%6D"},
        {{"--language", "de", "web", "/karvelo_history"}, "/karvex-pages/karvelo_history.ht%6D"},
        {{"--language", "en", "web", "/karvelo_adressen_beispiele_einstellungen"},
         "/karvex-pages/karvelo_adressen_beispiele_einstellungen_en.ht%6D"},
    };
    for (const auto& c : cases) {
        const devtool::Result r = devtool::run(dir.path(), QStringList{"link"} + c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Falling back to the program's own pages is normal, so it must not cause a message on
        // stderr.
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QString printed = r.text().trimmed();
        EXPECT_TRUE(printed.startsWith(QStringLiteral("file:///"))) << printed.toStdString();
        EXPECT_TRUE(printed.endsWith(QString::fromLatin1(c.end))) << printed.toStdString();
        QString opened = printed;
        // Turns .../intro.ht%6D back into .../intro.htm, so that the file can be looked up on
        // disk.
        opened.replace(QStringLiteral(".ht%6D"), QStringLiteral(".htm"));
        const QFileInfo page(QUrl(opened).toLocalFile());
        EXPECT_TRUE(page.isFile()) << page.filePath().toStdString();
        // Not a folder of the tool's own.
        EXPECT_FALSE(page.filePath().contains(QStringLiteral("/tools/karvex-dev/"))) << page.filePath().toStdString();
    }
    // A site given for one kind leaves the other at the pages.
    const devtool::Result r =
        devtool::run(dir.path(), {"link", "--set", "links.help_site=http://help.example.org", "--language", "de", "web", "/x"});
    // Only the printed address is checked here, so no page named x has to exist.
    EXPECT_TRUE(r.text().startsWith(QStringLiteral("file:///"))) << r.text().toStdString();
    EXPECT_TRUE(r.text().endsWith(QStringLiteral("/karvex-pages/x.ht%6D\n"))) << r.text().toStdString();
}

} // namespace
