/*
 * Compares the vCard 2.1 text made by VCardRecord, and by VCardBuilder from an AddressVO, with
 * exact expected lines. Most tests set a few properties, render them with the fixed time kRev and
 * split the result with linesOf(). Fixed indexes work because the order of properties is fixed: 2
 * is N, 3 is FN, and 4 is ORG as long as no nickname is set.
 */
#include "addressparser/export/vcard/VCardBuilder.h"
#include "addressparser/export/vcard/VCardRecord.h"
#include "addressparser/model/AddressVO.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace {
// The 42 seconds are there to be dropped, so the expected text ends in 3600Z. UTC keeps the result
// independent of the machine's time zone.
const QDateTime kRev(QDate(2010, 3, 17), QTime(19, 36, 42), QTimeZone::utc());

// The closing line break leaves an empty last element after the split. It is removed, so the size
// of the list is the number of lines in the card.
QStringList linesOf(const QString& card)
{
    EXPECT_TRUE(card.endsWith(QStringLiteral("\r\n")));
    QStringList lines = card.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}
} // namespace

TEST(VCardRecordTest, EmptyRecordIsSevenLinesByteForByte)
{
    VCardRecord card;
    // N, FN and ORG are written even without content: N and ORG keep their separators, and FN
    // holds one encoded space (=20).
    EXPECT_EQ(card.toVCardText(kRev),
              QStringLiteral("BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:;;;\r\n"
                             "FN;ENCODING=QUOTED-PRINTABLE:=20\r\nORG;ENCODING=QUOTED-PRINTABLE:;\r\n"
                             "REV:20100317T193600Z\r\nEND:VCARD\r\n"));
}

TEST(VCardRecordTest, RevisionIsUtcMinuteWithZeroSeconds)
{
    // Kolkata is 5:30 ahead, so the same moment reads 01:06:42 on 18 March there. Day, hour and
    // minute all have to be converted back.
    const QDateTime local = kRev.toTimeZone(QTimeZone("Asia/Kolkata"));
    EXPECT_EQ(VCardRecord::revisionText(local), QStringLiteral("20100317T193600Z"));
    // Without an argument the time is not known to the test, so only its shape and the zero
    // seconds are checked.
    EXPECT_TRUE(VCardRecord().toVCardText().contains(QRegularExpression("\r\nREV:\\d{8}T\\d{4}00Z\r\n")));
}

TEST(VCardRecordTest, NamesAndFormattedName)
{
    // Without a given name FN keeps the space before the family name. Additional names made of
    // blanks stay in N as they are but are left out of FN, which gives "John Doe" with a single
    // space.
    struct Case {
        QString given, additional, family, n, fn;
    } cases[] = {
        {"", "", "Doe", "N;ENCODING=QUOTED-PRINTABLE:Doe;;;", "FN;ENCODING=QUOTED-PRINTABLE: Doe"},
        {"John", "Q.", "Doe", "N;ENCODING=QUOTED-PRINTABLE:Doe;John;Q.;", "FN;ENCODING=QUOTED-PRINTABLE:John Q. Doe"},
        {"John", "  ", "Doe", "N;ENCODING=QUOTED-PRINTABLE:Doe;John;  ;", "FN;ENCODING=QUOTED-PRINTABLE:John Doe"},
    };
    for (const Case& c : cases) {
        VCardRecord card;
        card.setGivenName(c.given);
        card.setAdditionalNames(c.additional);
        card.setFamilyName(c.family);
        const QStringList lines = linesOf(card.toVCardText(kRev));
        EXPECT_EQ(lines[2], c.n) << c.family.toStdString();
        EXPECT_EQ(lines[3], c.fn);
    }
}

TEST(VCardRecordTest, BlankOptionalTextsAreNotWritten)
{
    VCardRecord card;
    card.setNickname(QStringLiteral("  "));
    card.setTitle(QStringLiteral(" "));
    card.setRole(QStringLiteral("\t"));
    card.setNote(QString());
    card.addEmail(QStringLiteral("  "));
    // Seven is the size of the empty record, so a single blank text written out would raise it.
    EXPECT_EQ(linesOf(card.toVCardText(kRev)).size(), 7);
}

TEST(VCardRecordTest, EmailsKeepOrderAndBlanks)
{
    VCardRecord card;
    card.addEmail(QStringLiteral("a@x.de"));
    card.addEmail(QStringLiteral(" b@x.de "));
    card.addEmail(QStringLiteral("c@x.de"));
    const QStringList lines = linesOf(card.toVCardText(kRev));
    // PREF goes to the address added first. The blanks around the second one are kept, although an
    // address made of blanks alone is dropped.
    EXPECT_EQ(lines.filter(QStringLiteral("EMAIL")),
              (QStringList{"EMAIL;PREF;INTERNET:a@x.de", "EMAIL;INTERNET: b@x.de ", "EMAIL;INTERNET:c@x.de"}));
}

// One filled part is enough to write both ADR and LABEL. ADR has seven positions split by
// semicolons, with the post office box first, the street third and the city fourth. The label
// keeps the line breaks, the comma and the two spaces that surround empty parts. Those separators
// are encoded as =0D=0A and =20, while blanks inside a value, as in "Main St 1", stay plain.
TEST(VCardRecordTest, AddressesAndLabels)
{
    {
        VCardRecord card;
        card.setPostalCity(QStringLiteral("Berlin"));
        const QStringList lines = linesOf(card.toVCardText(kRev));
        EXPECT_TRUE(lines.contains(QStringLiteral("ADR;POSTAL:;;;Berlin;;;")));
        EXPECT_TRUE(lines.contains(QStringLiteral("LABEL;POSTAL;ENCODING=QUOTED-PRINTABLE:=0D=0ABerlin,=20=20=0D=0A")));
    }
    {
        VCardRecord card;
        card.setHomeStreet(QStringLiteral("Main St 1"));
        const QStringList lines = linesOf(card.toVCardText(kRev));
        EXPECT_TRUE(lines.contains(QStringLiteral("ADR;HOME:;;Main St 1;;;;")));
        EXPECT_TRUE(lines.contains(
            QStringLiteral("LABEL;HOME;ENCODING=QUOTED-PRINTABLE:=0D=0A=0D=0AMain St 1=0D=0A,=20=20=0D=0A")));
    }
    {
        VCardRecord card;
        card.setWorkPostOfficeBox(QStringLiteral("12 34"));
        const QStringList lines = linesOf(card.toVCardText(kRev));
        EXPECT_TRUE(lines.contains(QStringLiteral("ADR;WORK:12 34;;;;;;")));
        EXPECT_TRUE(lines.contains(QStringLiteral("LABEL;WORK;ENCODING=QUOTED-PRINTABLE:12 34=0D=0A=0D=0A=0D=0A,=20=20=0D=0A")));
    }
}

TEST(VCardRecordTest, PropertiesComeInTheirFixedOrder)
{
    // The setters run in another order than the output. The preferred phone is set before the two
    // work numbers but comes after them, and the telex is set before the e-mail but follows it.
    VCardRecord card;
    card.setNickname(QStringLiteral("Jo"));
    card.setTitle(QStringLiteral("CEO"));
    card.setRole(QStringLiteral("Boss"));
    card.setNote(QStringLiteral("n"));
    card.setPreferredPhone(QStringLiteral("3"));
    card.setWorkVoice1(QStringLiteral("1"));
    card.setWorkVoice2(QStringLiteral("2"));
    card.setUrl(QStringLiteral("http://x.de"));
    card.setBirthday(QStringLiteral("1970-01-01"));
    card.setTelex(QStringLiteral("tlx"));
    card.addEmail(QStringLiteral("a@x.de"));
    const QStringList lines = linesOf(card.toVCardText(kRev));
    QStringList names;
    for (const QString& l : lines)
        names.append(l.section(QLatin1Char(':'), 0, 0));
    EXPECT_EQ(names, (QStringList{"BEGIN", "VERSION", "N;ENCODING=QUOTED-PRINTABLE", "FN;ENCODING=QUOTED-PRINTABLE",
                                  "NICKNAME;ENCODING=QUOTED-PRINTABLE", "ORG;ENCODING=QUOTED-PRINTABLE",
                                  "TITLE;ENCODING=QUOTED-PRINTABLE", "ROLE", "NOTE;ENCODING=QUOTED-PRINTABLE",
                                  "TEL;WORK;VOICE", "TEL;WORK;VOICE", "TEL;PREF", "URL;WORK", "BDAY",
                                  "EMAIL;PREF;INTERNET", "EMAIL;TLX", "REV", "END"}));
}

// Letters beyond ASCII and separators inside a component must survive.
TEST(VCardRecordTest, NonAsciiGoesUtf8AndSemicolonsAreEscaped)
{
    VCardRecord card;
    card.setFamilyName(QStringLiteral("Dvořák"));
    card.setOrganisationName(QStringLiteral("A;B GmbH"));
    card.addEmail(QStringLiteral("jürgen@x.de"));
    card.setRole(QStringLiteral("line1\r\nline2"));
    const QStringList lines = linesOf(card.toVCardText(kRev));
    // The two letters become their UTF-8 bytes, C5 99 and C3 A1, and CHARSET is added because of
    // them. ORG below is plain ASCII and gets no CHARSET.
    EXPECT_EQ(lines[2], QStringLiteral("N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Dvo=C5=99=C3=A1k;;;"));
    // The escaped semicolon belongs to the name; the one at the end is the separator before the
    // empty unit.
    EXPECT_EQ(lines[4], QStringLiteral("ORG;ENCODING=QUOTED-PRINTABLE:A\\;B GmbH;"));
    EXPECT_TRUE(lines.contains(QStringLiteral("EMAIL;PREF;INTERNET;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:j=C3=BCrgen@x.de")));
    // ROLE is written without an encoding for simple text, as in the order test, and gains one
    // here because of the line break.
    EXPECT_TRUE(lines.contains(QStringLiteral("ROLE;ENCODING=QUOTED-PRINTABLE:line1=0D=0Aline2")));
}

// The salutation becomes the fourth part of N and does not appear in FN. The phone and the second
// e-mail are set as well, yet the exact list of lines shows that neither reaches the card.
TEST(VCardBuilderTest, FillsSalutationNamesCompanyAndFirstEmail)
{
    AddressVO contact;
    contact.setSalutation(QStringLiteral("Herr"));
    contact.setFirst_Name(QStringLiteral("John"));
    contact.setLast_Name(QStringLiteral("Doe"));
    contact.setCompany(QStringLiteral("Acme"));
    contact.setPhone(QStringLiteral("0301234"));
    contact.setEmail_2(QStringLiteral("second@x.de"));
    QStringList lines = linesOf(VCardBuilder(&contact).buildVCardText(kRev));
    EXPECT_EQ(lines, (QStringList{"BEGIN:VCARD", "VERSION:2.1", "N;ENCODING=QUOTED-PRINTABLE:Doe;John;;Herr",
                                  "FN;ENCODING=QUOTED-PRINTABLE:John Doe", "ORG;ENCODING=QUOTED-PRINTABLE:Acme;",
                                  "REV:20100317T193600Z", "END:VCARD"}));
    contact.setEmail(QStringLiteral("john@acme.com"));
    lines = linesOf(VCardBuilder(&contact).buildVCardText(kRev));
    EXPECT_EQ(lines.filter(QStringLiteral("EMAIL")), QStringList{"EMAIL;PREF;INTERNET:john@acme.com"});
}
