// The holder's slot is filled once and never cleared: its whole life runs in
// this process of its own.
#include "ShellTestSupport.h"

#include "addressparser/Plugin.h"
#include "addressparser/PluginHolder.h"
#include "util/KvException.h"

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

TEST(PluginHolderTest, EmptySlotNullAndSecondApplicationAreRefused)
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

} // namespace
