// The record and format commands of karvex-dev, run as a separate process
// in a temporary HOME with the record's lines on stdin.
#include "DevToolRun.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using DevRun = devtool::Result;

class KarvexDevRecordTest : public ::testing::Test {
protected:
    DevRun dev(const QStringList& args, const QByteArray& input = QByteArray())
    {
        return devtool::run(m_dir.path(), args, input);
    }

    testsupport::ScopedWorkDir m_dir;
};

} // namespace

TEST_F(KarvexDevRecordTest, RecordPrintsTheTextFormOfTheFieldsRead)
{
    const DevRun r = dev({"record"}, "AddressVO_First_Name=Anna\nAddressVO_Last_Name=Berg\n");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.text().split('\n');
    // 35 field lines, the unparsed data and the final line break.
    ASSERT_EQ(lines.size(), 37) << r.text().toStdString();
    EXPECT_EQ(lines[0], "AddressVO_Salutation null null");
    EXPECT_EQ(lines[1], "AddressVO_First_Name Anna null");
    EXPECT_EQ(lines[2], "AddressVO_Last_Name Berg null");
    EXPECT_EQ(lines[35], "UnparsedData: null");

    // Values go through the record's setters: trimmed, blank is absent, the
    // country gets its code from the parser's table, CR LF input is read.
    const DevRun set = dev({"record"}, "AddressVO_City=  Bonn \r\n"
                                       "AddressVO_Zip=   \r\n"
                                       "# a comment\n"
                                       "\n"
                                       "AddressVO_Country=Deutschland\n"
                                       "AddressVO_Company=K\xC3\xB6ln=Mitte GmbH");
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    for (const char* line : {"AddressVO_City Bonn null", "AddressVO_Zip null null", "AddressVO_Country Deutschland null",
                             "AddressVO_CountryISO DE null", "AddressVO_Company K\xC3\xB6ln=Mitte GmbH null"})
        EXPECT_TRUE(set.text().split('\n').contains(QString::fromUtf8(line))) << line << "\n" << set.text().toStdString();

    // Anything that is not a field line is refused with its line number.
    const struct {
        QByteArray input;
        const char* message;
    } bad[] = {
        {"AddressVO_City=Bonn\nAddressVO_Nope=x\n", "line 2"},
        {"City=Bonn\n", "City"},
        {"AddressVO_City\n", "AddressVO_City"},
        {"AddressVO_Name=Anna Berg\n", "AddressVO_Name"},
    };
    for (const auto& c : bad) {
        const DevRun b = dev({"record"}, c.input);
        EXPECT_EQ(b.exitCode, 2) << c.input.toStdString();
        EXPECT_TRUE(b.text().isEmpty()) << c.input.toStdString();
        EXPECT_TRUE(b.err.contains(QLatin1String(c.message))) << b.err.toStdString();
    }
    EXPECT_EQ(dev({"record", "--nope"}).exitCode, 2);
}

TEST_F(KarvexDevRecordTest, RecordFormatAppliesTheStoredAddressFormats)
{
    const QByteArray input = "AddressVO_Company=acme gmbh\n"
                             "AddressVO_First_Name=Anna\n"
                             "AddressVO_Last_Name=BERG\n"
                             "AddressVO_street1=hauptstr.\n"
                             "AddressVO_street1HouseNumber=5\n"
                             "AddressVO_Zip=53111\n"
                             "AddressVO_City=bonn\n"
                             "AddressVO_Phone=089 123 456\n";

    // Nothing stored yet: the block of the record as it is.
    const DevRun plain = dev({"record", "--format"}, input);
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_EQ(plain.text(), "acme gmbh \nAnna BERG \nhauptstr. 5 \n53111 bonn \n089 123 456 \n");

    const QString formats = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<item>\r\n"
        "<ENTRY key=\"Format_AddressVO_City\" value=\"UppercaseFormatter_Uppercase\"/>\r\n"
        "<ENTRY key=\"Format_AddressVO_Last_Name\" value=\"CapitalizeFullFormatter_CapitalizeFully\"/>\r\n"
        "<ENTRY key=\"Format_AddressVO_Phone\" value=\"Telefon\"/>\r\n"
        "<ENTRY key=\"FormatParameter_AddressVO_Phone\" value=\"1;1;0;true;+49\"/>\r\n"
        "</item>");
    ASSERT_EQ(dev({"prefs", "set", "AddressFormat", formats}).exitCode, 0);
    const DevRun formatted = dev({"record", "--format"}, input);
    ASSERT_EQ(formatted.exitCode, 0) << formatted.err.toStdString();
    EXPECT_EQ(formatted.text(), "acme gmbh \nAnna Berg \nhauptstr. 5 \n53111 BONN \n+49 89 123 456 \n");

    // Without --format the stored formats are not applied.
    EXPECT_TRUE(dev({"record"}, input).text().contains("AddressVO_City bonn null"));
}

TEST_F(KarvexDevRecordTest, FormatPhoneLaysOutThroughThePhoneRecognizer)
{
    const struct {
        const char* parameter;
        const char* number;
        const char* out;
    } cases[] = {
        {"1;1;0;true;+49", "089 123 456", "+49 89 123 456"},
        {"2;3;1;false;", "+49 89 123 456", "0049 (0)89/123 456"},
        {"1;2;0", "+41 44 668 18 00", "+41 (44) 668 18 00"},
        {"2;3;1;true;+49", "hotline", "hotline"},
    };
    for (const auto& c : cases) {
        const DevRun r = dev({"format", "phone", c.parameter, c.number});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.text(), QString::fromLatin1(c.out) + "\n") << c.parameter << " " << c.number;
    }
    for (const QStringList& args : {QStringList{"format"}, QStringList{"format", "phone", "1;1;0"},
                                    QStringList{"format", "email", "x", "y"}})
        EXPECT_EQ(dev(args).exitCode, 2) << args.join(' ').toStdString();
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
