/*
 * Checks how an address record stores, derives, copies and prints its fields. Values go in through
 * setters or by id text through setField, are cleaned on the way, and come back through getters,
 * some of which compute a name, street or post box line from several stored fields. Two outside
 * inputs steer the results: settings written to the fixture's store, and lookups installed through
 * the static ParserServices setters, so a test puts these in place before the call that depends on
 * them. Later tests cover the classes that build a record from text or merge an address block into
 * one.
 */
#include "ModelTestSupport.h"

#include "addressparser/model/AddressFieldGroup.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/LineJoiner.h"
#include "addressparser/model/AddressRecordFactory.h"
#include "util/KvException.h"
#include "util/Messages.h"

namespace {
// An analysis with no lines whose answers never matter. The copy test needs just a non-null object
// to attach, so that a null pointer in the copy means something.
class FixedLines : public LineAnalysis {
public:
    int lineCount() const override { return 0; }
    QString lineText(int) const override { return QString(); }
    int lineCode(int) const override { return 0; }
    void setLineCode(int, int) override {}
};
} // namespace

using AddressVOTest = ModelTest;

// One record serves all cases, so each call also replaces what the previous case left. Blanks at
// the ends go, and whatever is then empty is stored as null.
TEST_F(AddressVOTest, SetFieldTrimsAndStoresEmptyAsAbsent)
{
    AddressVO r;
    // The explicit length 9 is needed because the text holds a NUL that would otherwise end it. In
    // the Ring case three control characters become one blank, which joins the blank already
    // there, giving two before the 5. Tabs and line feeds inside the text stay.
    struct Case { QString in; QString stored; } cases[] = {
        {QStringLiteral("  "), QString()},
        {QStringLiteral(""), QString()},
        {QString(), QString()},
        {QStringLiteral(" Bonn "), QStringLiteral("Bonn")},
        {QStringLiteral("\tK\u00f6ln\r\n"), QStringLiteral("K\u00f6ln")},
        // Control characters no one means: each run becomes one blank.
        {QString::fromUtf16(u"Anna\u0000Berg", 9), QStringLiteral("Anna Berg")},
        {QStringLiteral("Ring\u0007\u000b\u007f 5"), QStringLiteral("Ring  5")},
        {QStringLiteral("\u0000\u001b"), QString()},
        {QStringLiteral("Zeile 1\nZeile\t2"), QStringLiteral("Zeile 1\nZeile\t2")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.setField(c.in, QStringLiteral("AddressVO_City")), c.stored) << c.in.toStdString();
        // QString compares null and empty as equal, so only this check tells an absent value from
        // an empty one.
        EXPECT_EQ(r.getCity().isNull(), c.stored.isNull());
        EXPECT_EQ(r.getCity(), c.stored);
    }
    r.setCity(QStringLiteral("Bonn"));
    // A derived field such as the name can be read by id but not written. It is refused like an
    // unknown id, and the city stored before stays untouched.
    EXPECT_THROW(r.setField(QStringLiteral("x"), QStringLiteral("AddressVO_Name")), IllegalArgumentException);
    EXPECT_THROW(r.setField(QStringLiteral("x"), QStringLiteral("AddressVO_Nope")), IllegalArgumentException);
    EXPECT_EQ(r.getCity(), QStringLiteral("Bonn"));
    try {
        // A null id is a different error from an unknown one: it fails an assertion with its own
        // message.
        r.setField(QStringLiteral("x"), QString());
        FAIL();
    } catch (const IllegalStateException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Assertion failed: Value of field is null."));
    }
    // Reading is more lenient than writing: an unknown id yields null instead of an exception.
    EXPECT_TRUE(r.getField(QStringLiteral("AddressVO_Unknown")).isNull());
}

// A field is found by what its id text says, whichever text object says it:
// one id text changed in place to another id names that other field.
TEST_F(AddressVOTest, AnIdTextChangedInPlaceNamesItsNewField)
{
    AddressVO r;
    QString id = QString::fromLatin1("AddressVO_Zip");
    r.setField(QStringLiteral("10115"), id);
    const QChar* const where = id.constData();
    // The prefix AddressVO_ takes positions 0 to 9, so 10 to 12 hold Zip and become Fax. Writing
    // through the index detaches a QString whose buffer is shared, so the buffer stays put only if
    // nothing else still holds this text.
    id[10] = u'F';
    id[11] = u'a';
    id[12] = u'x';
    // Stops the test here, since with a moved buffer the checks below would no longer exercise a
    // changed text at the same address.
    ASSERT_EQ(id.constData(), where) << "the text must have been changed where it lies";
    EXPECT_TRUE(r.getField(id).isNull());
    r.setField(QStringLiteral("030 1"), id);
    EXPECT_EQ(r.getField(QStringLiteral("AddressVO_Zip")), QStringLiteral("10115"));
    EXPECT_EQ(r.getField(QStringLiteral("AddressVO_Fax")), QStringLiteral("030 1"));
}

TEST_F(AddressVOTest, StreetSettersTurnLineBreaksAndTabsIntoBlanks)
{
    AddressVO r;
    // Each break character turns into its own blank, so CR and LF give two. setField differs: it
    // keeps inner tabs and line feeds.
    r.setStreet1(QStringLiteral("Main St.\r\n12"));
    EXPECT_EQ(r.getStreet1(), QStringLiteral("Main St.  12"));
    r.setStreet2(QStringLiteral("\tBack\tLane\n"));
    EXPECT_EQ(r.getStreet2(), QStringLiteral("Back Lane"));
    r.setStreet1(QString());
    EXPECT_TRUE(r.getStreet1().isNull());
}

TEST_F(AddressVOTest, DerivedNamesAndStreets)
{
    AddressVO r;
    EXPECT_EQ(r.getName(), QStringLiteral(""));
    // An empty record has an empty name, not a null one; the comparison above would accept both.
    EXPECT_FALSE(r.getName().isNull());
    EXPECT_EQ(r.getNameOrCompany(), QStringLiteral(""));
    r.setCompany(QStringLiteral("ACME"));
    // The company stands in while no name is set.
    EXPECT_EQ(r.getField(QStringLiteral("AddressVO_NameOrCompany")), QStringLiteral("ACME"));
    r.setLast_Name(QStringLiteral("Berg"));
    EXPECT_EQ(r.getName(), QStringLiteral("Berg"));
    r.setFirst_Name(QStringLiteral("Anna"));
    EXPECT_EQ(r.getField(QStringLiteral("AddressVO_Name")), QStringLiteral("Anna Berg"));

    // With no street data the result is null, unlike the name.
    EXPECT_TRUE(r.getAllStreets().isNull());
    r.setStreet2(QStringLiteral("Back Lane"));
    r.setstreet2HouseNumber(QStringLiteral("3"));
    // The missing first street leaves no leading separator.
    EXPECT_EQ(r.getAllStreets(QStringLiteral("; ")), QStringLiteral("Back Lane 3"));
    r.setHouse(QStringLiteral("Haus B"));
    EXPECT_EQ(r.getHouseAndStreet1(), QStringLiteral("Haus B"));
    r.setStreet1(QStringLiteral("Hauptstr."));
    EXPECT_EQ(r.getHouseAndStreet1(), QStringLiteral("Haus B Hauptstr."));
    // Without an argument the streets are joined by CR LF. A null separator is rejected, as the
    // next check shows.
    EXPECT_EQ(r.getField(QStringLiteral("AddressVO_AllStreets")), QStringLiteral("Haus B Hauptstr.\r\nBack Lane 3"));
    EXPECT_THROW(r.getAllStreets(QString()), IllegalStateException);
}

TEST_F(AddressVOTest, CountryAndTitleComeFromTheParserServices)
{
    AddressVO r;
    r.setCountry(QStringLiteral("united_kingdom"));
    EXPECT_EQ(r.getCountry(), QStringLiteral("united_kingdom"));
    EXPECT_TRUE(r.getCountryISO().isNull()) << "no country table installed";

    ParserServices::setCountryIsoLookup(std::make_shared<FakeCountries>());
    r.setCountry(QStringLiteral("united_kingdom"));
    EXPECT_EQ(r.getCountryISO(), QStringLiteral("GB"));
    // The lookup does not know this name, so the text changes while the code from the previous
    // country stays. The code is therefore stored, not worked out from the current country on
    // reading.
    r.setCountry(QStringLiteral("Atlantis"));
    EXPECT_EQ(r.getCountry(), QStringLiteral("Atlantis"));
    EXPECT_EQ(r.getCountryISO(), QStringLiteral("GB"));
    r.setCountry(QStringLiteral("Deutschland"));
    EXPECT_EQ(r.getCountryISO(), QStringLiteral("DE"));

    EXPECT_TRUE(r.getAnrede().isNull());
    r.setSalutation(QStringLiteral("Herr Dr."));
    EXPECT_TRUE(r.getAnrede().isNull()) << "no name parser installed";
    ParserServices::setAcademicTitleSplitter(std::make_shared<FakeTitleSplitter>());
    // The salutation was set before the splitter was installed, so the split happens on reading.
    EXPECT_EQ(r.getField(QStringLiteral("AddressVO_Anrede")), QStringLiteral("Herr"));
    EXPECT_EQ(r.getField(QStringLiteral("AddressVO_Title")), QStringLiteral("Dr."));
    r.setSalutation(QStringLiteral("Sir"));
    EXPECT_TRUE(r.getAnrede().isNull());
    EXPECT_TRUE(r.getTitle().isNull());
}

// The flag passed in becomes the parsed state and nothing more. Which fields are cleared depends
// on the suppress settings in the store at the time of the call.
TEST_F(AddressVOTest, SuppressionClearsFieldsWhateverTheFlag)
{
    AddressVO r;
    auto fill = [&r] {
        r.setState(QStringLiteral("NRW"));
        r.setField(QStringLiteral("Germany"), QStringLiteral("AddressVO_Country"));
        r.setCountryISO(QStringLiteral("DE"));
        r.setCountryISO_hint(QStringLiteral("DE"));
    };
    fill();
    r.setSuppressionFlag(true);
    EXPECT_TRUE(r.isParsed());
    EXPECT_EQ(r.getState(), QStringLiteral("NRW"));
    EXPECT_EQ(r.getCountryISO_hint(), QStringLiteral("DE"));

    store.setValue(QStringLiteral("field.state.suppress"), true);
    // The state is cleared although the flag is false; the country stays because its setting is
    // not on.
    r.setSuppressionFlag(false);
    EXPECT_FALSE(r.isParsed());
    EXPECT_TRUE(r.getState().isNull());
    EXPECT_EQ(r.getCountry(), QStringLiteral("Germany"));

    // Refills the state cleared above, so that its survival in the next round is meaningful.
    fill();
    store.setValue(QStringLiteral("field.state.suppress"), false);
    // One country setting clears three fields: the country text, its code and the hint.
    store.setValue(QStringLiteral("field.country.suppress"), true);
    r.setSuppressionFlag(true);
    EXPECT_EQ(r.getState(), QStringLiteral("NRW"));
    EXPECT_TRUE(r.getCountry().isNull());
    EXPECT_TRUE(r.getCountryISO().isNull());
    EXPECT_TRUE(r.getCountryISO_hint().isNull());
}

TEST_F(AddressVOTest, CopyKeepsValuesAndParsedFlagButNotTheLineAnalysis)
{
    AddressVO r;
    r.setCity(QStringLiteral("Bonn"));
    r.setSchema({QStringLiteral("STR_NR"), QStringLiteral("STR")});
    r.setInputText(QStringLiteral(" in "));
    r.setLines({QStringLiteral("a"), QStringLiteral("b")});
    r.appendUnparsedData(QStringLiteral("rest"));
    r.getUserDefinedFields().add(FieldEntry(QStringLiteral("Revenue"), QStringLiteral("5")));
    r.setTextLines(std::make_shared<FixedLines>());
    r.setSuppressionFlag(true);

    // The copy is taken before the original is cleared below, and its schema later serves as the
    // reference for what clear leaves in place.
    auto c = r.copy();
    EXPECT_TRUE(c->isParsed());
    EXPECT_EQ(c->getTextLines(), nullptr);
    EXPECT_EQ(c->getCity(), QStringLiteral("Bonn"));
    EXPECT_EQ(c->getSchema(), r.getSchema());
    EXPECT_EQ(c->getInputText(), QStringLiteral(" in "));
    EXPECT_EQ(c->getLines(), r.getLines());
    // Each appended piece of unparsed data ends with a line feed.
    EXPECT_EQ(c->getUnparsedData(), QStringLiteral("rest\n"));
    EXPECT_EQ(c->getUserDefinedFields().getText(QStringLiteral("Revenue"), QLatin1Char(',')), QStringLiteral("5"));

    r.clear();
    EXPECT_FALSE(r.isParsed());
    EXPECT_TRUE(r.getCity().isNull());
    EXPECT_EQ(r.getUnparsedData(), QStringLiteral(""));
    EXPECT_EQ(r.getSchema(), c->getSchema()) << "the street order survives clear";
}

TEST_F(AddressVOTest, TextFormsOfAnEmptyRecord)
{
    AddressVO r;
    const QStringList lines = r.toString().split(QLatin1Char('\n'));
    // Every field in its fixed order, then the unparsed data.
    const char* const expected[] = {
        "Salutation", "First_Name", "Last_Name", "Company", "Job_Title", "street1", "street1HouseNumber",
        "street2", "street2HouseNumber", "City", "Zip", "State", "Country", "CountryISO", "CountryISO_hint",
        "Web_Site", "Phone_2", "Phone", "Fax", "Mobile", "Pager", "Email", "Email_2", "Postfach",
        "PostfachZip", "PostfachCity", "PostfachCountry", "PostfachCountryISO", "House", "UST_NR",
        "Amtsgericht", "HandelsRegisterNr", "LANGUAGE", "EXTERNE_NUMMER_PERSON",
        "EXTERNE_NUMMER_ORGANISATION",
    };
    // 35 fields, one line for unparsed data and one last piece after the closing line feed make
    // 37. The assertion also guards the indexed reads below against running past the end.
    ASSERT_EQ(lines.size(), 37);
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(lines.at(i), QStringLiteral("AddressVO_") + QLatin1String(expected[i]) + QStringLiteral(" null null"));
    EXPECT_EQ(lines.at(35), QStringLiteral("UnparsedData: null"));
    EXPECT_EQ(r.getHolder(QStringLiteral("AddressVO_CountryISO_hint"))->getLabel(),
              AddressParserMessages::missingKeyText(QStringLiteral("AddressVO_CountryISO_hint")));
    EXPECT_EQ(r.getDebugText(), QStringLiteral("ParseField: null\n\n"));

    r.setCountryISO_hint(QStringLiteral("DE"));
    r.setCity(QStringLiteral("Bonn"));
    r.setInputText(QStringLiteral("x"));
    // Absent fields are left out here, and so is the country code hint even though it is set.
    EXPECT_EQ(r.getDebugText(), QStringLiteral("AddressVO_City Bonn\nParseField: x\n\n"));
}

TEST_F(AddressVOTest, LineJoinerAndFactorySetTheInputText)
{
    LineJoiner j;
    // A null line still takes its place as an empty one, so two line feeds stand between a and b.
    j.setLines({QStringLiteral("a"), QString(), QStringLiteral("b")});
    EXPECT_EQ(j.getRecord().getInputText(), QStringLiteral("a\n\nb"));
    j.clearLines();
    EXPECT_TRUE(j.getInputText().isNull());

    auto made = AddressRecordFactory::create(QStringLiteral("abc"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->getRecord().getInputText(), QStringLiteral("abc"));
    // The text goes straight into the record; it is neither split into lines nor parsed into
    // fields at this point.
    EXPECT_FALSE(made[0]->hasLines());
    for (const AddressFieldHolder& h : made[0]->getRecord().getHolders())
        EXPECT_TRUE(h.getValue().isNull());
}

// One row of the street line table. A null pointer means the field is absent, because fromUtf8
// turns it into a null QString.
struct StreetCase {
    const char* schema;
    QStringList order;
    const char* house;
    const char* street;
    const char* number;
    const char* expected;
};

TEST_F(AddressVOTest, StreetLineFollowsTheSchema)
{
    // The US layout puts the number first. The DE layout ignores the order list, as the third row
    // shows. CUSTOM follows the list: unknown parts such as X drop out, a repeated part is printed
    // again (12 Main 12), and the house is omitted. With an empty list CUSTOM gives the same line
    // as DE.
    const StreetCase cases[] = {
        {"US_SCHEMA", {}, nullptr, "Main Street", "12", "12 Main Street"},
        {"DE_SCHEMA", {}, "Haus B", "Hauptstr.", "5", "Haus B Hauptstr. 5"},
        {"DE_SCHEMA", {"STR_NR", "STR"}, "Haus B", "Hauptstr.", "5", "Haus B Hauptstr. 5"},
        {"CUSTOM", {"STR_NR", "STR"}, "Haus B", "Main Street", "12", "12 Main Street"},
        {"CUSTOM", {"STR_NR", "X", "STR", "STR_NR"}, nullptr, "Main", "12", "12 Main 12"},
        {"CUSTOM", {}, "Haus B", "Hauptstr.", "5", "Haus B Hauptstr. 5"},
        {"CUSTOM", {"STR_NR", "STR"}, "Haus B", nullptr, nullptr, nullptr},
    };
    for (const StreetCase& c : cases) {
        store.setValue(QStringLiteral("parser.address_schema"), QString::fromUtf8(c.schema));
        AddressVO r;
        r.setSchema(c.order);
        r.setHouse(QString::fromUtf8(c.house));
        r.setStreet1(QString::fromUtf8(c.street));
        r.setstreet1HouseNumber(QString::fromUtf8(c.number));
        EXPECT_EQ(r.getStreet1Line(), c.expected ? QString::fromUtf8(c.expected) : QString())
            << c.schema << " " << c.order.join(',').toStdString();
        EXPECT_EQ(r.getField(QStringLiteral("AddressVO_Street1_With_Number")), r.getStreet1Line());
    }
    AddressVO r;
    // Null and unknown entries are dropped when the order is set, so the getter returns just the
    // usable ones.
    r.setSchema({QString(), QStringLiteral("STR"), QStringLiteral("junk")});
    EXPECT_EQ(r.getSchema(), QStringList{QStringLiteral("STR")});
    r.setPostfachCity(QStringLiteral("Bonn"));
    EXPECT_EQ(r.getPostBoxLine(), QStringLiteral("Bonn"));
}

TEST_F(AddressVOTest, AddressBlockFillsOnlyEmptyFields)
{
    AddressBlockValues block;
    block.streetOrder = {QStringLiteral("STR"), QStringLiteral("STR_NR")};
    block.house = QStringLiteral("Haus C");
    block.street1 = QStringLiteral("Ring\n1");
    block.street1Number = QStringLiteral("7");
    block.street2 = QStringLiteral("Hof");
    block.city = QStringLiteral("Bonn");
    block.postfach = QStringLiteral("Postfach 12");
    block.countryIso = QStringLiteral("DE");
    block.countryIsoHint = QStringLiteral("AT");

    // A house but no street: the block's street still comes in.
    AddressVO r;
    // A house alone does not count as a street. The house stays, while street and number are taken
    // from the block, the line feed in Ring\n1 becoming a blank.
    r.setHouse(QStringLiteral("Haus B"));
    r.setCity(QStringLiteral("Köln"));
    r.setPostfachZip(QStringLiteral("53001"));
    r.setCountryISO(QStringLiteral("CH"));
    AddressFieldGroup::applyTo(r, block);
    EXPECT_EQ(r.getSchema(), block.streetOrder);
    EXPECT_EQ(r.getHouse(), QStringLiteral("Haus B"));
    EXPECT_EQ(r.getStreet1(), QStringLiteral("Ring 1"));
    EXPECT_EQ(r.getstreet1HouseNumber(), QStringLiteral("7"));
    EXPECT_EQ(r.getStreet2(), QStringLiteral("Hof"));
    EXPECT_EQ(r.getCity(), QStringLiteral("Köln"));
    EXPECT_EQ(r.getPostfach(), QStringLiteral("Postfach 12"));
    EXPECT_EQ(r.getPostfachZip(), QStringLiteral("53001")) << "an absent block value must not erase it";
    // The country code is not treated like the other fields: the block's DE replaces the CH
    // already present.
    EXPECT_EQ(r.getCountryISO(), QStringLiteral("DE"));
    EXPECT_EQ(r.getCountryISO_hint(), QStringLiteral("AT"));

    // A street already there keeps its number.
    AddressVO s;
    // Street and number are treated as a pair, so 7 from the block is not mixed with Weg. The
    // house is decided separately and, being empty, is filled.
    s.setStreet1(QStringLiteral("Weg"));
    s.setstreet1HouseNumber(QStringLiteral("2"));
    AddressFieldGroup::applyTo(s, block);
    EXPECT_EQ(s.getStreet1(), QStringLiteral("Weg"));
    EXPECT_EQ(s.getstreet1HouseNumber(), QStringLiteral("2"));
    EXPECT_EQ(s.getHouse(), QStringLiteral("Haus C"));
}
