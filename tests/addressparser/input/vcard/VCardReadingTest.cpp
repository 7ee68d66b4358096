/*
 * Follows contact cards from raw bytes to address records, one layer at a time. The line reader
 * decodes and unfolds the bytes, a property splits one line into group, name, parameters and
 * value, the parser groups properties into cards and checks them, and the reader fills one record
 * per card. Each helper enters at one of these layers, so a failing test points to the layer at
 * fault. A card that breaks a rule is skipped and counted, while broken structure throws in the
 * parser and, in the record reader, ends the reading but keeps earlier records. The last tests
 * read cards produced by two other writers.
 */
#include "addressparser/export/vcard/VCardBuilder.h"
#include "addressparser/input/vcard/UnfoldingLineReader.h"
#include "addressparser/input/vcard/VCardFormatException.h"
#include "addressparser/input/vcard/VCardParser.h"
#include "addressparser/input/vcard/VCardReader.h"
#include "addressparser/input/vcard/VCardTokenRegistry.h"
#include "addressparser/input/vcard/VersitProperty.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "TestSupport.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

// Gives each test an empty preference store of its own; a test that sets a value there changes how
// its later records are filled.
class VCardReadingTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStoreFile::setPreferenceStoreForTesting(store); }
    void TearDown() override { PreferenceStoreFile::setPreferenceStoreForTesting(nullptr); }

    std::shared_ptr<PreferenceStore> store = std::make_shared<PreferenceStore>();
};

// Returns the lines after decoding and unfolding. Input without a single byte still gives one
// empty line, since hasMore is true at the start.
QStringList readLines(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    UnfoldingLineReader reader(buffer, QStringLiteral("UTF-8"));
    QStringList lines;
    while (reader.hasMore())
        lines.append(reader.readLine());
    return lines;
}

// Returns just the cards that passed the checks; skipped ones have to be counted on a parser
// directly. Format exceptions go through to the caller.
QList<VCard> parseCards(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    VCardParser parser(buffer, QStringLiteral("UTF-8"));
    parser.parse();
    return parser.getCards();
}

// Returns the message of the failure, or a marker that equals no real message, so a case that
// wrongly succeeds shows up as a readable difference.
QString formatFailure(const QByteArray& bytes)
{
    try {
        parseCards(bytes);
    } catch (const VCardFormatException& e) {
        return e.message();
    }
    return QStringLiteral("<no failure>");
}

// A null encoding is a valid argument and makes the reader choose by the bytes; the default is
// therefore spelled out as UTF-8.
std::vector<std::unique_ptr<AddressVO>> readRecords(const QByteArray& bytes, const QString& encoding = QStringLiteral("UTF-8"))
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return VCardReader(encoding).readRecords(buffer);
}

// One 2.1 card around the given property lines.
QByteArray card(const QByteArray& body)
{
    // The body must end with its own line break, because END:VCARD follows directly: "N:x" alone
    // would give the line "N:xEND:VCARD".
    return "BEGIN:VCARD\r\nVERSION:2.1\r\n" + body + "END:VCARD\r\n";
}

// Null when the card was skipped, so check the result before using it.
std::unique_ptr<AddressVO> recordOf(const QByteArray& body)
{
    auto records = readRecords(card(body));
    return records.empty() ? nullptr : std::move(records.front());
}

// Makes parameters comparable as one text: values of a key are joined by | and keys by a blank, as
// in "TYPE=WORK|VOICE". No parameters at all gives an empty text.
QString parameterText(const VersitProperty& p)
{
    QStringList out;
    if (p.getParameters())
        for (const VersitProperty::Parameter& param : *p.getParameters())
            out.append(param.key + QLatin1Char('=') + param.values.join(QLatin1Char('|')));
    return out.join(QLatin1Char(' '));
}

} // namespace

// The first colon ends the head of the line, so the value of "NOTE:a:b;c" is "a:b;c". A parameter
// without a key goes under DEFAULT, an empty one is dropped, and "TYPE=" without a value counts as
// the bare word TYPE. Of "A=b=c" just b is kept. Names become upper case unless the line has a
// group: "item1.email" keeps "email". Blanks are not trimmed.
TEST_F(VCardReadingTest, ContentLinesBecomeProperties)
{
    struct Case {
        QString line, group, name, params, value;
    } cases[] = {
        {"TEL;TYPE=WORK,VOICE:+49 30 1234", QString(), "TEL", "TYPE=WORK|VOICE", "+49 30 1234"},
        {"item1.email;type=INTERNET:x", "item1", "email", "TYPE=INTERNET", "x"},
        {"tel;home:123", QString(), "TEL", "DEFAULT=home", "123"},
        {"NOTE:a:b;c", QString(), "NOTE", "", "a:b;c"},
        {"TEL;;;HOME:1", QString(), "TEL", "DEFAULT=HOME", "1"},
        {"TEL;TYPE=:1", QString(), "TEL", "DEFAULT=TYPE", "1"},
        {"X;A=b=c:1", QString(), "X", "A=b", "1"},
        {"TEL;=:1", QString(), "TEL", "", "1"},
        {" n ; x :v ", QString(), " N ", "DEFAULT= x ", "v "},
    };
    for (const Case& c : cases) {
        const VersitProperty p = VersitProperty::parse(c.line);
        EXPECT_EQ(p.getGroup(), c.group) << c.line.toStdString();
        EXPECT_EQ(p.hasGroup(), !c.group.isNull()) << c.line.toStdString();
        EXPECT_EQ(p.getName(), c.name) << c.line.toStdString();
        EXPECT_EQ(parameterText(p), c.params) << c.line.toStdString();
        EXPECT_EQ(p.getValue(), c.value) << c.line.toStdString();
    }
    EXPECT_FALSE(VersitProperty::parse(QStringLiteral("NOTE:x")).hasParameters());
    EXPECT_FALSE(VersitProperty::parse(QStringLiteral("NOTE:x")).getParameterValues(QStringLiteral("TYPE")));
    // Parameters with the same key are merged whatever their case, so the written form is not
    // always the line that was read.
    EXPECT_EQ(VersitProperty::parse(QStringLiteral("tel;TYPE=WORK;type=FAX:1")).toString(), QStringLiteral("TEL;TYPE=WORK,FAX:1"));
    EXPECT_EQ(VersitProperty::parse(QStringLiteral("g.N;WORK:1")).toString(), QStringLiteral("g.N;DEFAULT=WORK:1"));
    try {
        VersitProperty::parse(QStringLiteral("no colon here"));
        ADD_FAILURE() << "a line without a colon must fail";
    } catch (const VCardFormatException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("versit format seems invalid."));
    }
}

// A value is decoded only if ENCODING names the method in capitals; lower case or the bare word
// leaves "=41" as it is. Without a charset, or with an unknown one, quoted-printable bytes are
// read one character each, so =C3=BC gives two characters and needs CHARSET=UTF-8 to become one.
// BASE64 differs: without a charset its bytes are read as UTF-8. A tab inside the data is ignored.
TEST_F(VCardReadingTest, ValuesAreDecodedByTheirExactEncodingAndCharset)
{
    struct Case {
        QString line, decoded;
    } cases[] = {
        {"NOTE;ENCODING=QUOTED-PRINTABLE:a=3Db=3d", "a=b=3d"},
        {"NOTE;ENCODING=quoted-printable:=41", "=41"},
        {"NOTE;QUOTED-PRINTABLE:=41", "=41"},
        {"NOTE;ENCODING=QUOTED-PRINTABLE:M=C3=BCller", QString::fromUtf8("M\xC3\x83\xC2\xBCller")},
        {"N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Wi=C5=9Bniewski", QString::fromUtf8("Wi\xC5\x9Bniewski")},
        {"NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=windows-1252:M=FCller", QString::fromUtf8("M\xC3\xBCller")},
        {"NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=no-such-set:M=FCller", QString::fromUtf8("M\xC3\xBCller")},
        {"NOTE;ENCODING=BASE64:TcO8bGxl\tcg==", QString::fromUtf8("M\xC3\xBCller")},
        {"NOTE;ENCODING=BASE64;CHARSET=ISO-8859-1:TcO8bGxlcg==", QString::fromUtf8("M\xC3\x83\xC2\xBCller")},
        {"NOTE;ENCODING=8BIT:=41", "=41"},
        // Characters written as they are inside a quoted-printable value stay
        // themselves; only the =XX bytes go through the charset.
        {QString::fromUtf8("NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Stra=C3=9Fe in \xC5\x81\xC3\xB3" "d\xC5\xBA"),
         QString::fromUtf8("Stra\xC3\x9F" "e in \xC5\x81\xC3\xB3" "d\xC5\xBA")},
        {QString::fromUtf8("NOTE;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:=E9t=E9 \xE2\x80\x93 ok"),
         QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x80\x93 ok")},
        {QString::fromUtf8("NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Hi \xF0\x9F\x98\x80 =C3=BC"),
         QString::fromUtf8("Hi \xF0\x9F\x98\x80 \xC3\xBC")},
        {QString::fromUtf8("NOTE;CHARSET=no-such-set;ENCODING=QUOTED-PRINTABLE:=FC \xE2\x82\xAC"),
         QString::fromUtf8("\xC3\xBC \xE2\x82\xAC")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersitProperty::parse(c.line).getDecodedValue(), c.decoded) << c.line.toStdString();
}

// A break followed by a blank is removed with that blank, so "Example" and "Inc." join without a
// gap. A line end takes up to two break characters: "\n\n" ends one line, and an empty line needs
// "\r\n\r\n" or three "\n". The soft break after = needs both characters as well: "ab=\r\ncd"
// joins to "abcd", while "ab=\ncd" loses the = and stays two lines. Joining also works for the
// bare and the lower-case mark, which decoding does not accept.
TEST_F(VCardReadingTest, LinesAreUnfoldedAndSoftBreaksJoinOnlyOverTwoCharacters)
{
    struct Case {
        QByteArray text;
        QStringList lines;
    } cases[] = {
        {"ORG:Example\r\n Inc.\r\nX:1", {"ORG:ExampleInc.", "X:1"}},
        {"A:1\nB:2\rC:3\r\rD:4", {"A:1", "B:2", "C:3", "D:4"}},
        {"A:1\n\nB:2", {"A:1", "B:2"}},
        {"NOTE;ENCODING=QUOTED-PRINTABLE:ab=\r\ncd\r\nX:1", {"NOTE;ENCODING=QUOTED-PRINTABLE:abcd", "X:1"}},
        {"NOTE;ENCODING=QUOTED-PRINTABLE:ab=\ncd", {"NOTE;ENCODING=QUOTED-PRINTABLE:ab", "cd"}},
        {"A:1\tB", {"A:1\tB"}},
        {"A:last", {"A:last"}},
        {"A;ENCODING=QUOTED-PRINTABLE:1=", {"A;ENCODING=QUOTED-PRINTABLE:1"}},
        {"", {""}},
        // Outside quoted-printable values "=" is an ordinary character.
        {"NOTE:a=b=\r\nEND:VCARD", {"NOTE:a=b=", "END:VCARD"}},
        {"PHOTO;ENCODING=BASE64:QUJD=\r\nX:1", {"PHOTO;ENCODING=BASE64:QUJD=", "X:1"}},
        {"A:1=", {"A:1="}},
        {"TEL;X=\r\nY:1", {"TEL;X=", "Y:1"}},
        {"NOTE;CHARSET=UTF-8;QUOTED-PRINTABLE:ab=\r\ncd", {"NOTE;CHARSET=UTF-8;QUOTED-PRINTABLE:abcd"}},
        {"NOTE;encoding=quoted-printable:ab=\r\ncd", {"NOTE;encoding=quoted-printable:abcd"}},
        // A blank line comes back as an empty line.
        {"A:1\r\n\r\nB:2", {"A:1", "", "B:2"}},
        {"A:1\n\n\nB:2", {"A:1", "", "B:2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readLines(c.text), c.lines) << c.text.toStdString();
}

// If a trailing = always joined lines, the note would swallow END:VCARD and the first two cards
// would run together. The second card ends with BASE64 padding, which looks just the same.
TEST_F(VCardReadingTest, ValueEndingInAnEqualsSignKeepsTheNextCardApart)
{
    const QByteArray text = card("N:Erste\r\nNOTE:a=b=\r\n") + card("N:Zweite\r\nPHOTO;ENCODING=BASE64:QUJD=\r\n") + card("N:Dritte\r\n");
    auto records = readRecords(text);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->getLast_Name(), QStringLiteral("Erste"));
    EXPECT_EQ(records[1]->getLast_Name(), QStringLiteral("Zweite"));
    EXPECT_EQ(records[2]->getLast_Name(), QStringLiteral("Dritte"));
}

// The damaged card stands between two good ones, so the test sees both that it is left out and
// that reading goes on behind it. The last case lacks the FN that version 3.0 demands in addition
// to N.
TEST_F(VCardReadingTest, DamagedCardIsSkippedAndCountedAndTheOthersKept)
{
    const QByteArray good1 = card("N:Vorn\r\n");
    const QByteArray good2 = card("N:Hinten\r\n");
    const struct {
        const char* name;
        QByteArray damaged;
    } cases[] = {
        {"blank line inside", "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Mitte\r\n\r\nTEL:1\r\nEND:VCARD\r\n"},
        {"no version", "BEGIN:VCARD\r\nN:Mitte\r\nEND:VCARD\r\n"},
        {"unknown version", "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Mitte\r\nEND:VCARD\r\n"},
        {"no name", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Mitte\r\nEND:VCARD\r\n"},
    };
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.setData(good1 + c.damaged + good2);
        buffer.open(QIODevice::ReadOnly);
        // Starts at -1, so that an expected 0 or 1 can only come from the reader.
        int skipped = -1;
        auto records = VCardReader(QStringLiteral("UTF-8")).readRecords(buffer, &skipped);
        ASSERT_EQ(records.size(), 2u) << c.name;
        EXPECT_EQ(records[0]->getLast_Name(), QStringLiteral("Vorn")) << c.name;
        EXPECT_EQ(records[1]->getLast_Name(), QStringLiteral("Hinten")) << c.name;
        EXPECT_EQ(skipped, 1) << c.name;
    }
    // Blank lines between cards harm nobody.
    QBuffer buffer;
    buffer.setData("\r\n\r\n" + good1 + "\r\n\r\n" + good2 + "\r\n\r\n");
    buffer.open(QIODevice::ReadOnly);
    int skipped = -1;
    EXPECT_EQ(VCardReader(QStringLiteral("UTF-8")).readRecords(buffer, &skipped).size(), 2u);
    EXPECT_EQ(skipped, 0);
}

// A value that is too long is left out, not shortened, and each field is judged alone: the
// 40-digit zip is dropped while the city of the same ADR line stays. The title has exactly
// MAX_FIELD_LENGTH characters and is kept, so the limit is inclusive.
TEST_F(VCardReadingTest, RecordsKeepOnlyValuesAParseCouldGive)
{
    auto record = recordOf("N:" + QByteArray(100000, 'M') + ";Anna\r\nORG:" + QByteArray(100000, 'F') + "\r\nTEL:"
                           + QByteArray(10016, '1') + "\r\nTEL;FAX:+49 30 1234567\r\nADR:;;Weg 1;Bonn;;" + QByteArray(40, '5')
                           + ";\r\nTITLE:" + QByteArray(VCardReader::MAX_FIELD_LENGTH, 't') + "\r\n");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->getLast_Name().isNull());
    EXPECT_TRUE(record->getCompany().isNull());
    EXPECT_TRUE(record->getPhone().isNull());
    EXPECT_TRUE(record->getZip().isNull());
    EXPECT_EQ(record->getFirst_Name(), QStringLiteral("Anna"));
    EXPECT_EQ(record->getFax(), QStringLiteral("+49 30 1234567"));
    EXPECT_EQ(record->getCity(), QStringLiteral("Bonn"));
    EXPECT_EQ(record->getField(QStringLiteral("AddressVO_Job_Title")).size(), VCardReader::MAX_FIELD_LENGTH);
}

TEST_F(VCardReadingTest, LongNameListsAreReadInLinearTime)
{
    // 200,000 additional names: joined item by item with a trim each this took seconds.
    QByteArray names;
    for (int i = 0; i < 200000; ++i)
        names += (i ? "," : "") + QByteArray("x");
    QElapsedTimer clock;
    clock.start();
    auto record = recordOf("N:Doe;John;" + names + ";;\r\n");
    // Three seconds is far more than one pass needs, which leaves room for slow machines, and
    // still less than repeated joining of a growing text would take.
    EXPECT_LT(clock.elapsed(), 3000);
    ASSERT_NE(record, nullptr);
    // Far past the bounds: the name is left out, the rest stays.
    EXPECT_TRUE(record->getLast_Name().isNull());
    EXPECT_EQ(record->getFirst_Name(), QStringLiteral("John"));
    // The same path with a short list: the blank item between the commas is dropped and leaves no
    // double blank.
    EXPECT_EQ(recordOf("N:Doe;John;Paul, ,Peter;;\r\n")->getLast_Name(), QStringLiteral("Doe Paul Peter"));
}

// Two kinds of trouble are separated here. A card that lacks a mandatory property or has a wrong
// version is skipped on its own, while a block without its end or a line without a colon stops the
// parse with an exception.
TEST_F(VCardReadingTest, CardsAreCheckedForVersionAndMandatoryProperties)
{
    const QList<VCard> two = parseCards(card("N:A\r\n") + card("N:B\r\n"));
    ASSERT_EQ(two.size(), 2);
    // Index 1, because VERSION is kept as property 0; the BEGIN and END lines of the card itself
    // are not stored.
    EXPECT_EQ(two[0].at(1).getValue(), QStringLiteral("A"));
    EXPECT_EQ(two[1].at(1).getValue(), QStringLiteral("B"));
    // Keywords may be written in any case, and a 2.1 card may hold N twice. For FN in a 3.0 card a
    // repetition is refused, as the failing cards below show.
    EXPECT_EQ(parseCards("begin:vcard\nversion:2.1\nn:x\nN:y\nend:vcard\n").size(), 1);
    EXPECT_EQ(parseCards("BEGIN:VCARD\nVERSION:3.0\nN:x\nFN:x\nEND:VCARD\n").size(), 1);
    EXPECT_TRUE(parseCards("").isEmpty());
    EXPECT_TRUE(parseCards("NOTE:no card here\n").isEmpty());
    EXPECT_EQ(parseCards(card("N:A\r\n") + "\r\n" + card("N:B\r\n")).size(), 2);

    // In the first case a complete card comes before the open one, and the parse still throws.
    struct Case {
        QByteArray text;
        QString message;
    } failures[] = {
        {card("N:A\n") + "BEGIN:VCARD\n", "Object end token missing."},
        {"BEGIN:VCALENDAR\nX:1\n", "Object end token missing."},
        {card("NOTE\n"), "versit format seems invalid."},
    };
    for (const Case& c : failures)
        EXPECT_EQ(formatFailure(c.text), c.message) << c.text.toStdString();

    // A card that fails its check is left out (and logged) on its own.
    const QByteArray failingCards[] = {
        "BEGIN:VCARD\nVERSION:3.0\nN:x\nEND:VCARD\n",
        "BEGIN:VCARD\nVERSION:3.0\nFN:x\nFN:y\nEND:VCARD\n",
        "BEGIN:VCARD\nVERSION:2.1 \nN:x\nEND:VCARD\n",
        "BEGIN:VCARD\nVERSION:3.0.1\nN:x\nEND:VCARD\n",
        "BEGIN:VCARD\nEND:VCARD\n",
    };
    for (const QByteArray& text : failingCards) {
        QBuffer in;
        // The good card behind the failing one must survive, so each case expects one card kept
        // and one skipped. The version is compared exactly: "2.1 " with a blank at its end and
        // "3.0.1" both fail.
        in.setData(text + card("N:kept\r\n"));
        in.open(QIODevice::ReadOnly);
        VCardParser parser(in);
        parser.parse();
        EXPECT_EQ(parser.getCards().size(), 1) << text.toStdString();
        EXPECT_EQ(parser.getSkippedCards(), 1) << text.toStdString();
    }

    // A calendar inside a card belongs to the card; one after it is a calendar block.
    QBuffer buffer;
    buffer.setData(card("BEGIN:VCALENDAR\nEND:VCALENDAR\nN:x\n") + "BEGIN:VCALENDAR\nX:1\nEND:VCALENDAR\n");
    buffer.open(QIODevice::ReadOnly);
    VCardParser parser(buffer);
    parser.parse();
    ASSERT_EQ(parser.getCards().size(), 1);
    // Four properties: VERSION, the inner BEGIN and END of the calendar, which are stored like any
    // other line, and N.
    EXPECT_EQ(parser.getCards()[0].size(), 4);
    ASSERT_EQ(parser.getCalendars().size(), 1);
    EXPECT_EQ(parser.getCalendars()[0].size(), 1);
}

TEST_F(VCardReadingTest, PropertiesFillTheRecord)
{
    // ADR is split by position: street is part three, city four, zip six and country seven. Empty
    // parts leave their fields null instead of setting an empty text.
    auto r = recordOf("ADR;WORK:;;Main Street 1;Springfield;;12345;Country X\r\nN:x\r\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getStreet1(), QStringLiteral("Main Street 1"));
    EXPECT_EQ(r->getCity(), QStringLiteral("Springfield"));
    EXPECT_EQ(r->getZip(), QStringLiteral("12345"));
    EXPECT_EQ(r->getCountry(), QStringLiteral("Country X"));
    EXPECT_TRUE(r->getPostfach().isNull());
    EXPECT_TRUE(r->getState().isNull());

    // The last name is built from prefix, family name, additional names and suffix, so
    // "Doe;John;;Dr.;Jr." gives "Dr. Doe Jr.". In "N:;;Paul;Dr.;" Paul is left out and the prefix
    // stays. FN counts only if N gives no name, whichever line comes first. Parts are split at
    // plain semicolons and escapes are resolved afterwards; an escaped line break in FN becomes a
    // blank.
    struct NameCase {
        QByteArray n;
        QString first, last;
    } names[] = {
        {"N:Doe;John;;Dr.;Jr.", "John", "Dr. Doe Jr."},
        {"N:;John;;;", "John", QString()},
        {"N:Doe;John;Paul,Peter;;", "John", "Doe Paul Peter"},
        {"N:;;Paul;Dr.;", QString(), "Dr."},
        {"N:Doe;John\r\nFN:John Doe", "John", "Doe"},
        {"FN:John Doe\r\nN:Doe;John", "John", "Doe"},
        {"N:\r\nFN:ACME Inc.", QString(), "ACME Inc."},
        {"N:M\\;N\\,O;A\\\\B", "A\\B", "M;N,O"},
        {"N:\r\nFN:Doe\\, John", QString(), "Doe, John"},
        {"N:\r\nFN:A\\;B\\\\C\\nD", QString(), "A;B\\C D"},
    };
    for (const NameCase& c : names) {
        auto rec = recordOf(c.n + "\r\n");
        ASSERT_TRUE(rec) << c.n.toStdString();
        EXPECT_EQ(rec->getFirst_Name(), c.first) << c.n.toStdString();
        EXPECT_EQ(rec->getLast_Name(), c.last) << c.n.toStdString();
    }

    // The first two e-mail addresses fill the two fields and later ones are ignored. TEL:123 has
    // no type and is not stored. In the line with TYPE=HOME,WORK and a bare FAX the explicit TYPE
    // decides: both phone fields get 5 and the fax stays null. The company falls back to the
    // second ORG part because the first is empty, and X-ORG-URL replaces the web site that URL set
    // before it.
    r = recordOf("N:x\r\nEMAIL:a@x\r\nEMAIL;INTERNET:b@x\r\nEMAIL:c@x\r\nTEL:123\r\nTEL;CELL:456\r\nTEL;TYPE=pager:789\r\n"
                 "TEL;VOICE:0\r\nTEL;TYPE=HOME,WORK;FAX:5\r\nORG:;Sales\r\nTITLE:Boss\r\nURL:a.example\r\nX-ORG-URL:b.example\r\n"
                 "item1.email:d@x\r\nCATEGORIES:x\r\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getEmail(), QStringLiteral("a@x"));
    EXPECT_EQ(r->getEmail_2(), QStringLiteral("b@x"));
    EXPECT_EQ(r->getMobile(), QStringLiteral("456"));
    EXPECT_EQ(r->getPager(), QStringLiteral("789"));
    EXPECT_EQ(r->getPhone(), QStringLiteral("5"));
    EXPECT_EQ(r->getPhone_2(), QStringLiteral("5"));
    EXPECT_TRUE(r->getFax().isNull());
    EXPECT_EQ(r->getCompany(), QStringLiteral("Sales"));
    EXPECT_EQ(r->getJob_Title(), QStringLiteral("Boss"));
    EXPECT_EQ(r->getWeb_Site(), QStringLiteral("b.example"));
    EXPECT_TRUE(r->isParsed());

    // The escaped semicolon belongs to the company name; the plain one ends it, and "Sales" is not
    // used as the first part has a value.
    r = recordOf("N:x\r\nORG:Meier\\; Partner;Sales\r\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getCompany(), QStringLiteral("Meier; Partner"));

    r = recordOf("N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Wi=C5=9Bniewski;=C5=81ukasz;;\r\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getLast_Name(), QString::fromUtf8("Wi\xC5\x9Bniewski"));
    EXPECT_EQ(r->getFirst_Name(), QString::fromUtf8("\xC5\x81ukasz"));

    // Set last, because the address check at the top expects a country. Both the name and the ISO
    // code are suppressed, while the rest of the address is still filled.
    store->setValue(QStringLiteral("field.country.suppress"), true);
    r = recordOf("N:x\r\nADR:;;Main Street 1;Springfield;;12345;Germany\r\n");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->getCountry().isNull());
    EXPECT_TRUE(r->getCountryISO().isNull());
    EXPECT_EQ(r->getCity(), QStringLiteral("Springfield"));
}

// Title, e-mail and web address are single texts, so an escaped comma or semicolon is turned back
// into the plain character and never splits the value.
TEST_F(VCardReadingTest, PlainValuesLoseTheirEscapesAndLaterPropertiesOverwrite)
{
    // As a vCard 3.0 writer puts them: commas and semicolons escaped in every text value.
    auto r = recordOf("N:x\r\nTITLE:Head of Sales\\, EMEA\r\nEMAIL:a\\,b@x\r\nURL:http://x.example/a\\;b\r\n"
                      "TEL;VOICE:111\r\nTEL;TYPE=PREF:222\r\n"
                      "ADR:;;Old Road 1;Oldtown;;11111;\r\nADR:;;;Newtown;;22222;\r\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getJob_Title(), QStringLiteral("Head of Sales, EMEA"));
    EXPECT_EQ(r->getEmail(), QStringLiteral("a,b@x"));
    EXPECT_EQ(r->getWeb_Site(), QStringLiteral("http://x.example/a;b"));
    // VOICE and PREF name no field of the record.
    EXPECT_TRUE(r->getPhone().isNull());
    EXPECT_TRUE(r->getPhone_2().isNull());
    EXPECT_TRUE(r->getMobile().isNull());
    EXPECT_TRUE(r->getFax().isNull());
    // The second address replaces what it has and leaves the rest.
    EXPECT_EQ(r->getStreet1(), QStringLiteral("Old Road 1"));
    EXPECT_EQ(r->getCity(), QStringLiteral("Newtown"));
    EXPECT_EQ(r->getZip(), QStringLiteral("22222"));
}

// Handlers are looked up by exact case, so "n" finds none; ungrouped property names arrive in
// capitals from the parse and fit. An extension name can be registered once, and the built-in
// X-ORG-URL already counts. Removing a handler leaves the name without one.
TEST_F(VCardReadingTest, RegistryRefusesARepeatedExtension)
{
    VCardTokenRegistry registry;
    EXPECT_EQ(registry.getExtensionTokens(), QStringList{QStringLiteral("X-ORG-URL")});
    EXPECT_NE(registry.getHandler(QStringLiteral("N")), nullptr);
    EXPECT_EQ(registry.getHandler(QStringLiteral("n")), nullptr);
    try {
        // The name is already taken, so the call must throw whatever the handler is; null will do.
        registry.registerExtension(QStringLiteral("X-ORG-URL"), nullptr);
        ADD_FAILURE() << "a second registration must fail";
    } catch (const VCardFormatException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Extension tokens have to be unique."));
    }
    registry.removeHandler(QStringLiteral("N"));
    EXPECT_EQ(registry.getHandler(QStringLiteral("N")), nullptr);
}

// Values are decoded only when a handler asks for them. That decides what a broken one costs:
// nothing in NOTE or PHOTO, but everything from that card on in N.
TEST_F(VCardReadingTest, ReaderKeepsRecordsBeforeAFailingValueAndHonoursItsEncoding)
{
    const QByteArray three = card("N:A\r\n") + card("N:B\r\nNOTE;ENCODING=BASE64:abc\r\nPHOTO;ENCODING=BASE64:a*cd\r\n")
        + card("N:C\r\n");
    // The handlers do not read NOTE or PHOTO; a bad value only matters where a handler decodes it.
    EXPECT_EQ(readRecords(three).size(), 3u);
    // Card C is sound and yet lost: reading ends at the failing name and returns what it had, here
    // A. A card that fails the parser's checks is merely skipped.
    const QByteArray badName = card("N:A\r\n") + card("N;ENCODING=BASE64:abc\r\n") + card("N:C\r\n");
    auto kept = readRecords(badName);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->getLast_Name(), QStringLiteral("A"));

    EXPECT_EQ(readRecords(card("N:A\r\n") + "BEGIN:VCARD\r\nN:B\r\nEND:VCARD\r\n").size(), 1u);

    QBuffer buffer;
    buffer.setData(card("N:A\r\n"));
    buffer.open(QIODevice::ReadOnly);
    // The two entry points differ on an unknown encoding: readCards throws, while readRecords
    // below gives an empty list.
    try {
        VCardReader(QStringLiteral("x")).readCards(buffer);
        ADD_FAILURE() << "an unknown encoding must fail";
    } catch (const VCardFormatException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Encoding xnot supported."));
    }
    EXPECT_TRUE(readRecords(card("N:A\r\n"), QStringLiteral("x")).empty());

    // The same two bytes C3 BC are read under two encodings: as two characters in ISO-8859-1 and
    // as one in UTF-8, which shows that the given name is really used.
    const QByteArray umlaut = card("N:M\xC3\xBCller\r\n");
    EXPECT_EQ(readRecords(umlaut, QStringLiteral("ISO-8859-1"))[0]->getLast_Name(), QString::fromUtf8("M\xC3\x83\xC2\xBCller"));
    EXPECT_EQ(readRecords(umlaut, QStringLiteral("UTF-8"))[0]->getLast_Name(), QString::fromUtf8("M\xC3\xBCller"));
    EXPECT_EQ(readRecords(card("N:M\xFCller\r\n"), QStringLiteral("windows-1252"))[0]->getLast_Name(), QString::fromUtf8("M\xC3\xBCller"));
    // Without a name: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
    EXPECT_EQ(readRecords(umlaut, QString())[0]->getLast_Name(), QString::fromUtf8("M\xC3\xBCller"));
    // FC followed by an "l" is not valid UTF-8, so the fallback applies. Byte 80 is the euro sign
    // in Windows-1252 and a control character in ISO-8859-1, so the result shows which of the two
    // was taken.
    EXPECT_EQ(readRecords(card("N:M\xFCller \x80\r\n"), QString())[0]->getLast_Name(), QString::fromUtf8("M\xC3\xBCller \xE2\x82\xAC"));

    // No card at all still gives a record: empty, but marked as parsed.
    auto empty = VCardReader::convertCard(nullptr);
    EXPECT_TRUE(empty->isParsed());
    EXPECT_TRUE(empty->getLast_Name().isNull());
}

// Our own export's cards come back with the fields they were written from.
TEST_F(VCardReadingTest, ExportedCardsReadBack)
{
    ParserServiceProviders::install();
    // The names cover letters inside and outside Latin-1, and the last company holds a semicolon,
    // which the writer must escape and the reader must not split at.
    struct Case {
        QString first, last, company, email;
    } cases[] = {
        {"Hans", QString::fromUtf8("M\xC3\xBCller"), QString::fromUtf8("M\xC3\xBCller & S\xC3\xB6hne GmbH"), "hans@example.de"},
        {QString::fromUtf8("Anton\xC3\xADn"), QString::fromUtf8("Dvo\xC5\x99\xC3\xA1k"), "Dvorak s.r.o.", "a@example.cz"},
        {QString::fromUtf8("\xC5\x81ukasz"), QString::fromUtf8("Wi\xC5\x9Bniewski"), "Meier; Partner", "l@example.pl"},
    };
    for (const Case& c : cases) {
        AddressVO contact;
        contact.setFirst_Name(c.first);
        contact.setLast_Name(c.last);
        contact.setCompany(c.company);
        contact.setEmail(c.email);
        // The time is only an input for the builder and is not compared. The bytes are UTF-8 and
        // are read back without naming an encoding, so the detection is part of the round trip.
        const QByteArray text = VCardBuilder(&contact).buildVCardText(QDateTime::currentDateTimeUtc()).toUtf8();
        auto records = readRecords(text, QString());
        ASSERT_EQ(records.size(), 1u) << text.toStdString();
        EXPECT_EQ(records[0]->getFirst_Name(), c.first) << text.toStdString();
        EXPECT_EQ(records[0]->getLast_Name(), c.last) << text.toStdString();
        EXPECT_EQ(records[0]->getCompany(), c.company) << text.toStdString();
        EXPECT_EQ(records[0]->getEmail(), c.email) << text.toStdString();
    }
}

// vCard 3.0 as another program writes it (Debian's python3-vobject).
TEST_F(VCardReadingTest, CardsOfAnotherWriterRead)
{
    // The system's own interpreter comes first, since a packaged module belongs to that one; a
    // python3 found through the path may be another installation without it.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    // The module is a listed test dependency: without it the test fails, saying so.
    QProcess probe;
    // A separate run that does nothing but import the module tells a lacking dependency apart from
    // an error in the script below.
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import vobject")});
    // False if the program could not be started as well as if it ran past the time limit; the exit
    // code means something only after this.
    ASSERT_TRUE(probe.waitForFinished(20000)) << "cannot run " << python.toStdString();
    ASSERT_EQ(probe.exitCode(), 0) << "Python's vobject module is missing: install the Debian package python3-vobject "
                                      "(listed in scripts/deps-test.txt). "
                                   << probe.readAllStandardError().toStdString();
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QStringLiteral(
        "import sys, vobject\n"
        "out = ''\n"
        "for fam, giv, org in [('Dvo\\u0159\\u00e1k', 'Anton\\u00edn', ['Meier; Partner', 'Sales']), ('M\\u00fcller', 'Eva', ['X'])]:\n"
        "    c = vobject.vCard()\n"
        "    c.add('n').value = vobject.vcard.Name(family=fam, given=giv)\n"
        "    c.add('fn').value = giv + ' ' + fam\n"
        "    c.add('org').value = org\n"
        "    c.add('email').value = 'x@example.cz'\n"
        "    out += c.serialize()\n"
        "sys.stdout.buffer.write(out.encode('utf-8'))\n")});
    ASSERT_TRUE(p.waitForFinished(20000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString() << " (python3-vobject is a test dependency)";
    auto records = readRecords(p.readAllStandardOutput(), QString());
    // Asserted before the records are indexed; it also shows that neither card was skipped, so the
    // other writer's 3.0 cards pass the checks.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->getLast_Name(), QString::fromUtf8("Dvo\xC5\x99\xC3\xA1k"));
    EXPECT_EQ(records[0]->getFirst_Name(), QString::fromUtf8("Anton\xC3\xADn"));
    // The first ORG part comes back with its semicolon restored, and "Sales" does not become part
    // of the company.
    EXPECT_EQ(records[0]->getCompany(), QStringLiteral("Meier; Partner"));
    EXPECT_EQ(records[1]->getLast_Name(), QString::fromUtf8("M\xC3\xBCller"));
}
