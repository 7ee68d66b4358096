// The vcard command of karvex-dev, run as a separate process: record lines
// on stdin, the card the vCard export writes on stdout.
#include "DevToolRun.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using DevRun = devtool::Result;

DevRun vcard(const testsupport::ScopedWorkDir& dir, const QStringList& args, const QByteArray& input)
{
    return devtool::run(dir.path(), QStringList{QStringLiteral("vcard")} + args, input, {10000, 30000});
}

const QStringList kRev{QStringLiteral("--rev"), QStringLiteral("20100317T193600Z")};

TEST(ToolsVCardTest, CardsByteForByte)
{
    testsupport::ScopedWorkDir dir;
    struct Case {
        const char* name;
        QByteArray input;
        QByteArray card;
    };
    const Case cases[] = {
        {"empty record", "",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:;;;\r\nFN;ENCODING=QUOTED-PRINTABLE:=20\r\n"
         "ORG;ENCODING=QUOTED-PRINTABLE:;\r\nREV:20100317T193600Z\r\nEND:VCARD\r\n"},
        {"salutation, names, company, e-mail; other fields left out",
         "AddressVO_Salutation=Herr\nAddressVO_First_Name=John\r\nAddressVO_Last_Name=Doe\n"
         "AddressVO_Company=Acme\nAddressVO_Email=john@acme.com\nAddressVO_Phone=0301234\n"
         "AddressVO_City=Berlin\n# a comment\n\n",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:Doe;John;;Herr\r\n"
         "FN;ENCODING=QUOTED-PRINTABLE:John Doe\r\nORG;ENCODING=QUOTED-PRINTABLE:Acme;\r\n"
         "EMAIL;PREF;INTERNET:john@acme.com\r\nREV:20100317T193600Z\r\nEND:VCARD\r\n"},
        {"family name alone, blank e-mail", "AddressVO_Last_Name=Doe\nAddressVO_Email=   \n",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:Doe;;;\r\nFN;ENCODING=QUOTED-PRINTABLE: Doe\r\n"
         "ORG;ENCODING=QUOTED-PRINTABLE:;\r\nREV:20100317T193600Z\r\nEND:VCARD\r\n"},
        {"non-ASCII and a separator in the company", "AddressVO_Last_Name=M\xc3\xbcller\nAddressVO_Company=A;B GmbH\n",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:M=C3=BCller;;;\r\n"
         "FN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8: M=C3=BCller\r\nORG;ENCODING=QUOTED-PRINTABLE:A\\;B GmbH;\r\n"
         "REV:20100317T193600Z\r\nEND:VCARD\r\n"},
    };
    for (const Case& c : cases) {
        const DevRun r = vcard(dir, kRev, c.input);
        EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, c.card) << c.name;
    }
}

TEST(ToolsVCardTest, RevisionDefaultsToNowWithZeroSeconds)
{
    testsupport::ScopedWorkDir dir;
    const DevRun r = vcard(dir, {}, "AddressVO_Last_Name=Doe\n");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\r\nREV:\\d{8}T\\d{4}00Z\r\nEND:VCARD\r\n$"))
                    .match(QString::fromUtf8(r.out))
                    .hasMatch())
        << r.out.toStdString();
}

TEST(ToolsVCardTest, BadArgumentsAndLinesAreRefused)
{
    testsupport::ScopedWorkDir dir;
    struct Case {
        const char* name;
        QStringList args;
        QByteArray input;
        const char* error;
    };
    const Case cases[] = {
        {"bad revision", {QStringLiteral("--rev"), QStringLiteral("yesterday")}, "", "--rev"},
        {"unknown option", {QStringLiteral("--card")}, "", "usage"},
        {"unknown field", kRev, "AddressVO_Nonsense=x\n", "line 1"},
        {"line without value", kRev, "AddressVO_Last_Name=Doe\nAddressVO_City\n", "line 2"},
    };
    for (const Case& c : cases) {
        const DevRun r = vcard(dir, c.args, c.input);
        EXPECT_EQ(r.exitCode, 2) << c.name;
        EXPECT_TRUE(r.out.isEmpty()) << c.name;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.error))) << c.name << ": " << r.err.toStdString();
    }
}

// What the export writes, the reading side gives back: names, company and
// e-mail unchanged, through both commands as a user would pipe them.
TEST(ToolsVCardTest, ReadGivesTheWrittenFieldsBack)
{
    testsupport::ScopedWorkDir dir;
    const QByteArray cases[] = {
        "AddressVO_First_Name=Hans\nAddressVO_Last_Name=M\xc3\xbcller\nAddressVO_Email=h@example.de\n",
        "AddressVO_First_Name=Anton\xc3\xadn\nAddressVO_Last_Name=Dvo\xc5\x99\xc3\xa1k\nAddressVO_Company=Dvo\xc5\x99\xc3\xa1k s.r.o.\n",
        "AddressVO_First_Name=\xc5\x81ukasz\nAddressVO_Last_Name=Wi\xc5\x9bniewski\nAddressVO_Company=Meier; Partner\n"
        "AddressVO_Email=l@example.pl\n",
    };
    for (const QByteArray& lines : cases) {
        const DevRun written = vcard(dir, kRev, lines);
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        const DevRun read = vcard(dir, {QStringLiteral("--read")}, written.out);
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        // The reader prints fields in the record's order, the order these lines use.
        QList<QByteArray> expected = lines.split('\n');
        expected.removeAll(QByteArray());
        QList<QByteArray> got = read.out.split('\n');
        got.removeAll(QByteArray());
        EXPECT_EQ(got, expected) << read.out.toStdString();
    }
    const DevRun two = vcard(dir, {QStringLiteral("--read"), QStringLiteral("--encoding"), QStringLiteral("ISO-8859-1")},
                             "BEGIN:VCARD\r\nVERSION:2.1\r\nN:M\xfcller\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;John\r\nEND:VCARD\r\n");
    EXPECT_EQ(two.out, QByteArray("AddressVO_Last_Name=M\xc3\xbcller\n\nAddressVO_First_Name=John\nAddressVO_Last_Name=Doe\n"));
    EXPECT_EQ(vcard(dir, {QStringLiteral("--read"), QStringLiteral("--encoding")}, "").exitCode, 2);
}

} // namespace
