// The program's start-up, run in this process up to the missing tray.
#include "TestSupport.h"

#include "addressparser/Plugin.h"
#include "addressparser/PluginHolder.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/EmailFormatterBase.h"
#include "addressparser/model/ParserServices.h"

#include <QSystemTrayIcon>
#include <gtest/gtest.h>

namespace {

// The start installs the parser's services for the whole process; other
// tests of this binary may have done so before. Each test starts without
// them and leaves the ones it found.
class PluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install({});
        // The application registers itself in the holder; another test may
        // have filled it.
        m_held = PluginHolder::replaceForTesting(nullptr);
    }
    void TearDown() override
    {
        install(m_found);
        PluginHolder::replaceForTesting(m_held); // the test's application is gone
    }

    struct Services {
        std::shared_ptr<const AcademicTitleSplitter> titles;
        std::shared_ptr<const CountryIsoLookup> countries;
        std::shared_ptr<const PhoneNumberSplitter> phones;
        std::shared_ptr<const EmailAddressFinder> emails;
    };
    static void install(const Services& services)
    {
        ParserServices::setAcademicTitleSplitter(services.titles);
        ParserServices::setCountryIsoLookup(services.countries);
        ParserServices::setPhoneNumberSplitter(services.phones);
        ParserServices::setEmailAddressFinder(services.emails);
    }

    IPlugin* m_held = nullptr;
    const Services m_found{ParserServices::academicTitleSplitter(), ParserServices::countryIsoLookup(),
                           ParserServices::phoneNumberSplitter(), ParserServices::emailAddressFinder()};
};

TEST_F(PluginTest, StartUpInstallsTheParsersEmailRecognitionForTheFormatters)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "the start must end at the missing tray";
    testsupport::ScopedWorkDir dir;
    const BracketEmailFormatter formatter;
    const AddressVO record;
    const QString value = QStringLiteral("Mail: info@müller.de");
    ASSERT_EQ(formatter.format(value, record), value) << "nothing installed before the start";

    Plugin plugin;
    EXPECT_EQ(plugin.run(), 1);
    EXPECT_TRUE(ParserServices::emailAddressFinder());
    EXPECT_EQ(formatter.format(value, record), QStringLiteral("<info@müller.de>"));
}

} // namespace
