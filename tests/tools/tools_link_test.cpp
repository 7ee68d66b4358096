// karvex-dev link: the addresses the program's links would open.
#include "DevToolRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolsLink, PrintsTheAddressAsItIsLaunched)
{
    testsupport::ScopedWorkDir dir;
    const QStringList sites = {"--set", "links.help_site=http://help.example.org", "--set",
                               "links.web_site=http://www.example.org"};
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
    for (const QStringList& wrong : {QStringList{"link"}, QStringList{"link", "help"}, QStringList{"link", "search", "a"},
                                     QStringList{"link", "--language", "fr", "help", "x.htm"}}) {
        const devtool::Result r = devtool::run(dir.path(), wrong);
        EXPECT_EQ(r.exitCode, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

} // namespace
