// Each settings page opens its own help page, and that page exists in both
// languages of the help folder.

#include "addressparser/preferences/BlankPreferencePage.h"
#include "addressparser/preferences/HotkeyPreferencePage.h"
#include "addressparser/preferences/ImportPreferencePage.h"
#include "addressparser/preferences/PreferenceHelp.h"
#include "addressparser/preferences/ProxyPreferencePageImpl.h"
#include "addressparser/preferences/UserAddressPreferencePage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <memory>

namespace {

// Checks both ends of the help link: the name a page passes to the opener, and that a file of this
// name is present in the German and the English folder.
TEST(PageHelpTest, EachPageOpensItsHelpPageWhichExistsInGermanAndEnglish)
{
    QStringList opened;
    PreferenceHelp::setOpener([&](const QString& page) { opened << page; });
    // Holds functions that make the pages, since unique pointers could not be copied out of an
    // initialiser list.
    const std::pair<std::function<std::unique_ptr<PreferencePage>()>, const char*> pages[] = {
        {[] { return std::make_unique<ProxyPreferencePageImpl>(); }, "pref_proxy.htm"},
        {[] { return std::make_unique<HotkeyPreferencePage>(); }, "pref_hotkey_capture.htm"},
        {[] { return std::make_unique<UserAddressPreferencePage>(); }, "pref_useraddress.htm"},
        {[] { return std::make_unique<ImportPreferencePage>(); }, "pref_data_input.htm"},
    };
    for (const auto& [make, name] : pages) {
        // Cleared for each page, so the comparison below sees one request and not those of earlier
        // rounds.
        opened.clear();
        // The page has neither a store nor a control at this point, so performHelp must work
        // without them.
        make()->performHelp();
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(name)});
        for (const char* folder : {"kvo_sl_free_de", "kvo_sl_free_en"}) {
            const QString path = QStringLiteral(KARVEX_HELP_DIR "/") + QString::fromLatin1(folder) + QLatin1Char('/') +
                                 QString::fromLatin1(name);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            // Looks for a heading, so an empty file of the right name does not pass.
            EXPECT_TRUE(file.readAll().contains("<h1>")) << path.toStdString();
        }
    }
    // The blank page has no help of its own.
    opened.clear();
    BlankPreferencePage().performHelp();
    EXPECT_TRUE(opened.isEmpty());
    // The opener is static and refers to the local list, so it is removed before the list is
    // destroyed.
    PreferenceHelp::setOpener(nullptr);
}

} // namespace
