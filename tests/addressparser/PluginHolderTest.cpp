// The holder's slot is filled once and never cleared in the program; each
// test here starts with an empty slot and empties it again after itself.
#include "ShellTestSupport.h"

#include "addressparser/AddressParser.h"
#include "addressparser/LinkSettings.h"
#include "addressparser/Plugin.h"
#include "addressparser/PluginHolder.h"
#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QString failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const KvException& failure) {
        return failure.message();
    }
    return QStringLiteral("(no failure)");
}

class PluginHolderTest : public ::testing::Test {
protected:
    void SetUp() override { delete PluginHolder::replaceForTesting(nullptr); }
    void TearDown() override { delete PluginHolder::replaceForTesting(nullptr); }
};

TEST_F(PluginHolderTest, EmptySlotNullAndSecondApplicationAreRefused)
{
    EXPECT_FALSE(PluginHolder::isSet());
    EXPECT_EQ(failureOf([]() { PluginHolder::getDefault(); }), QStringLiteral("Plugin not set"));
    const QString nullFailure = failureOf([]() { PluginHolder::setDefault(nullptr); });
    EXPECT_TRUE(nullFailure.endsWith(QStringLiteral("Value of Plugin is null."))) << nullFailure.toStdString();
    EXPECT_FALSE(PluginHolder::isSet());

    // The application registers itself; it stays for the process, as in the program.
    auto* first = new Plugin();
    EXPECT_EQ(PluginHolder::getDefault(), first);
    EXPECT_EQ(failureOf([]() { Plugin second; }), QStringLiteral("Plugin already set"));
    EXPECT_EQ(failureOf([first]() { PluginHolder::setDefault(first); }), QStringLiteral("Plugin already set"));
    EXPECT_EQ(PluginHolder::getDefault(), first);
}

// The view's help for callers without a view: the store of the application in
// the holder decides, and without an application nothing opens.
TEST_F(PluginHolderTest, HelpIntroOfTheApplicationUsesTheHeldStore)
{
    auto opener = std::make_shared<RecordingUrlOpener>();
    Platform::setUrlOpener(opener);
    EXPECT_EQ(failureOf([]() { AddressParser::openHelpIntroOfApplication(); }), QStringLiteral("Plugin not set"));
    EXPECT_TRUE(opener->addresses().isEmpty());
    PluginHolder::setDefault(new shelltest::FakePlugin());
    PreferenceStore* store = PluginHolder::getDefault()->getPreferenceStore();
    store->setValue(LinkSettings::HELP_SITE_KEY, QStringLiteral("http://help.example.org"));
    for (const char* language : {"de", "en"}) {
        store->setValue(QStringLiteral("language"), QString::fromLatin1(language));
        AddressParser::openHelpIntroOfApplication();
        EXPECT_EQ(opener->addresses().last(), QStringLiteral("http://help.example.org/orv2bo/help/topic/karvelo/html/kvo_sl_free_") +
                                                  QString::fromLatin1(language) + QStringLiteral("/intro.ht%6D"));
    }
    EXPECT_EQ(opener->addresses().size(), 2);
    Platform::setUrlOpener(nullptr);
}

} // namespace
