/*
 * Runs the international and the German address parser, the factory that picks between them and
 * the controller that drives a whole parse against a preference store made for each test.
 * Preference keys decide which stages run, so a test usually turns them all off and then switches
 * on the ones it is about. Text and fields go in through a record, the parser writes its results
 * back to that record, and the checks read them there. After a parse the parser stays bound to the
 * record, which lets some tests change fields and call a single guess directly.
 */
#include "addressparser/model/AddressFormatter.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/AddressParserStages.h"
#include "addressparser/parser/GermanAddressParser.h"
#include "addressparser/parser/InternationalAddressParser.h"
#include "addressparser/parser/ParseController.h"
#include "addressparser/parser/ParserFactory.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/TextLines.h"
#include "util/PreferenceStore.h"
#include "util/AppLogger.h"
#include "util/KvException.h"
#include "util/PreferenceStoreFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <thread>

namespace {

// The stage switches that switchAll sets together. The key parser.international.active is not
// among them: it chooses the parser class and not a stage, so switchAll leaves that choice alone.
const char* const kSwitches[] = {"parser.name.active",  "parser.company.active", "parser.job_title.active",
                                 "parser.address.active", "parser.phone.active", "parser.email.active",
                                 "parser.url.active",   "parser.tax_parser.active"};

// Gives each test its own store and puts the process-wide state it touches, the preference store
// and the default locale, back afterwards.
class ParserVariants : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParserServiceProviders::install();
        m_store = std::make_shared<PreferenceStore>();
        m_store->setValue(QStringLiteral("language"), QStringLiteral("de"));
        // The same store is also handed to parse() directly; installing it here lets code that
        // asks PreferenceStoreFile see the same settings.
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
        // The log's level names follow the default locale, which whole-parse
        // tests of this binary set to German for the process.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
        QLocale::setDefault(m_locale);
    }

    // Writes every stage switch explicitly, so no test that calls it depends on the default of a
    // missing key. A single stage is switched on after this call, since the call would overwrite
    // it.
    void switchAll(bool on)
    {
        for (const char* key : kSwitches)
            m_store->setValue(QLatin1String(key), on);
    }

    // The lines must be in the record before parse() is called, as the parser gets its text only
    // through the record. An empty list is allowed and serves to run the closing steps or to bind
    // the record.
    void parseLines(AddressTextParser& parser, AddressVO& record, const QStringList& lines)
    {
        record.setLines(lines);
        parser.parse(nullptr, m_store.get(), &record);
    }

    testsupport::ScopedWorkDir m_dir;
    std::shared_ptr<PreferenceStore> m_store;
    // Constructed with the fixture, before SetUp changes the default, so it holds the locale that
    // TearDown restores.
    const QLocale m_locale;
};

// The text holds a VAT number, a register number and a ZIP with city, yet with every stage off
// none of it may reach a field. What still happens is that the country name is filled in from "DE"
// and the three lines are stored, each with code 0, meaning no stage claimed it.
TEST_F(ParserVariants, AllSwitchesOffLeaveOnlyTheClosingSteps)
{
    switchAll(false);
    for (int variant = 0; variant < 2; ++variant) {
        std::unique_ptr<AddressTextParser> parser;
        if (variant == 0)
            parser = std::make_unique<InternationalAddressParser>();
        else
            parser = std::make_unique<GermanAddressParser>();
        AddressVO record;
        record.setCountryISO("DE");
        record.setField("Deutschland", "AddressVO_Last_Name");
        parseLines(*parser, record, {"USt-IdNr. DE 123 456 789", "HRB 12345", "80331 München"});
        EXPECT_TRUE(record.getField("AddressVO_UST_NR").isNull()) << variant;
        EXPECT_TRUE(record.getField("AddressVO_HandelsRegisterNr").isNull()) << variant;
        EXPECT_FALSE(record.getCountry().isNull()) << variant; // completed from the ISO code
        auto lines = record.getTextLines();
        ASSERT_TRUE(lines) << variant;
        ASSERT_EQ(lines->lineCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lines->lineCode(i), 0) << variant;
    }
}

// A first stage that fails, to see what each variant does with an error
// that escapes its sequence.
template <typename Parser>
class FailingPhoneStage : public Parser {
public:
    // Overrides the stage inside the real parser class, so the error travels through that parser's
    // own sequence and its own handling.
    void parsePhones() override { throw IllegalStateException(QStringLiteral("phone stage broke")); }
};

TEST_F(ParserVariants, ErrorOutOfTheSequenceEndsItAndOnlyTheInternationalParserLogsIt)
{
    switchAll(false);
    // The phone switch has to be on, or the failing override would not be reached.
    m_store->setValue(QStringLiteral("parser.phone.active"), true);
    m_store->setValue(QStringLiteral("parser.address.active"), true);
    AppLogger::setConsoleEnabled(false);
    struct Case {
        std::unique_ptr<AddressTextParser> parser;
        bool logged;
    };
    Case cases[2];
    cases[0] = {std::make_unique<FailingPhoneStage<InternationalAddressParser>>(), true};
    cases[1] = {std::make_unique<FailingPhoneStage<GermanAddressParser>>(), false};
    for (Case& c : cases) {
        // One log file per parser, so the message of the international run cannot be found in the
        // text read for the German one.
        const QString logFile = m_dir.filePath(c.logged ? "intl.log" : "de.log");
        AppLogger::setLogFilePath(logFile);
        AddressVO record;
        // "AT" gives the closing steps a country to complete; a country name that is still null
        // afterwards shows that they were skipped.
        record.setCountryISO("AT");
        EXPECT_NO_THROW(parseLines(*c.parser, record, {"Tel. 0211 12345", "Wien"}));
        AppLogger::setLogFilePath(QString());
        // The closing steps did not run: no country name, no text lines.
        EXPECT_TRUE(record.getCountry().isNull()) << c.logged;
        EXPECT_FALSE(record.getTextLines()) << c.logged;
        EXPECT_TRUE(record.getPhone().isNull()) << c.logged;
        QFile log(logFile);
        // A log that cannot be opened counts as empty text. That suits the German case, where
        // nothing need have been written, and still fails the international case, which expects
        // the message.
        const QString text = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        EXPECT_EQ(text.contains("Error while parsing: "), c.logged) << text.toStdString();
        EXPECT_EQ(text.contains("phone stage broke"), c.logged) << text.toStdString();
        if (c.logged) {
            EXPECT_TRUE(text.contains("SEVERE")) << text.toStdString();
        }
    }
}

TEST_F(ParserVariants, InternationalParserGuessesTheStateFromItsOwnZipTables)
{
    switchAll(false);
    InternationalAddressParser parser;
    EXPECT_TRUE(parser.guessStateFromZip().isNull()) << "no record yet";
    AddressVO record;
    // With no lines and all stages off this parse serves only to bind the record, which the loop
    // below then changes between guesses.
    parseLines(parser, record, {});
    struct Case {
        const char* iso;
        const char* zip;
        const char* state; // null: no guess
    };
    // The table covers a ZIP with blanks around it, a country code in small letters, and 1010,
    // which gives Wien for AT but Waadt for CH. No guess comes for a country such as FR, for a
    // missing ZIP or country, or for 00000.
    const Case cases[] = {
        {"DE", " 01067 ", "Sachsen"}, {"de", "80331", "Bayern"}, {"CH", "8001", "Zürich"},
        {"AT", "1010", "Wien"},       {"CH", "1010", "Waadt"},  {"FR", "75008", nullptr},
        {"DE", nullptr, nullptr},     {nullptr, "80331", nullptr}, {"DE", "00000", nullptr},
    };
    for (const Case& c : cases) {
        // One record serves all cases, so a missing value is written as a null string to clear
        // what the case before left.
        record.setField(c.iso ? QString::fromLatin1(c.iso) : QString(), "AddressVO_CountryISO");
        record.setField(c.zip ? QString::fromLatin1(c.zip) : QString(), "AddressVO_Zip");
        EXPECT_EQ(parser.guessStateFromZip(), c.state ? QString::fromUtf8(c.state) : QString()) << c.iso << c.zip;
        EXPECT_TRUE(record.getState().isNull()) << "the guess leaves the record alone";
    }
}

// Values already in the record do not survive the tax stages. The one line yields court "Hamburg"
// and number "HRB 12345", which replace "Bonn" and "HRB 1", while the VAT number becomes null
// because the text has none.
TEST_F(ParserVariants, TaxStagesOverwriteAndClear)
{
    switchAll(false);
    m_store->setValue(QStringLiteral("parser.tax_parser.active"), true);
    InternationalAddressParser parser;
    AddressVO record;
    record.setField("DE999999999", "AddressVO_UST_NR");
    record.setField("HRB 1", "AddressVO_HandelsRegisterNr");
    record.setField("Bonn", "AddressVO_Amtsgericht");
    parseLines(parser, record, {"Amtsgericht Hamburg HRB 12345"});
    EXPECT_TRUE(record.getField("AddressVO_UST_NR").isNull());
    EXPECT_EQ(record.getField("AddressVO_HandelsRegisterNr"), "HRB 12345");
    EXPECT_EQ(record.getField("AddressVO_Amtsgericht"), "Hamburg");
}

TEST_F(ParserVariants, CourtFromCityOnlyForAGermanCourtTown)
{
    struct Case {
        const char* iso;
        const char* city;
        bool court;
    };
    // The whole city name has to match: "Mainz" gives a court in DE but not in AT, and
    // "Mainz-Kastel" gives none although it begins with a court town.
    const Case cases[] = {{"DE", "Mainz", true}, {"AT", "Mainz", false}, {"DE", "Mainz-Kastel", false}};
    for (const Case& c : cases) {
        InternationalAddressParser parser;
        AddressVO record;
        record.setField("HRB 12345", "AddressVO_HandelsRegisterNr");
        record.setCountryISO(c.iso);
        record.setCity(c.city);
        parser.parse(nullptr, m_store.get(), &record); // binds the record
        // The parse above may have changed both fields, so they are set again: no court, but a
        // register number. The guess then starts from a known state.
        record.setField(QString(), "AddressVO_Amtsgericht");
        record.setField("HRB 12345", "AddressVO_HandelsRegisterNr");
        parser.guessCourtFromCity();
        EXPECT_EQ(record.getField("AddressVO_Amtsgericht"), c.court ? QString(c.city) : QString()) << c.city;
    }
}

TEST_F(ParserVariants, GermanParserAssumesGermanyOnlyWithoutACountry)
{
    switchAll(false);
    m_store->setValue(QStringLiteral("parser.address.active"), true);
    struct Case {
        const char* zip;
        const char* iso;
        const char* country;
    };
    // A five-digit ZIP without a country makes the record German, the four-digit 1010 does not,
    // and 80331 with "AT" already set keeps its country.
    const Case cases[] = {{"80331", nullptr, "Deutschland"}, {"1010", nullptr, nullptr}, {"80331", "AT", nullptr}};
    for (const Case& c : cases) {
        GermanAddressParser parser;
        AddressVO record;
        record.setZip(c.zip);
        if (c.iso)
            record.setCountryISO(c.iso);
        parseLines(parser, record, {});
        if (c.country) {
            EXPECT_EQ(record.getCountry(), c.country) << c.zip;
            EXPECT_EQ(record.getCountryISO(), "DE") << c.zip;
        } else {
            EXPECT_NE(record.getCountryISO(), "DE") << c.zip;
        }
    }
}

TEST_F(ParserVariants, CountryCleanUp)
{
    switchAll(false);
    struct Case {
        bool german;
        const char* last;
        const char* company;
        bool lastEmptied;
        bool companyEmptied;
    };
    // The country in the record is "Schweiz". An equal last name is emptied and the company then
    // stays, even when it is equal too. The comparison minds case: "schweiz" is kept as a last
    // name, and the company is emptied instead.
    const Case cases[] = {
        {false, "Schweiz", "Schweiz", true, false},
        {false, "schweiz", "Schweiz", false, true},
        {true, "Schweiz", nullptr, true, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AddressTextParser> parser;
        if (c.german)
            parser = std::make_unique<GermanAddressParser>();
        else
            parser = std::make_unique<InternationalAddressParser>();
        AddressVO record;
        record.setField("Schweiz", "AddressVO_Country");
        record.setLast_Name(c.last);
        if (c.company)
            record.setCompany(c.company);
        parseLines(*parser, record, {});
        EXPECT_EQ(record.getLast_Name().isNull(), c.lastEmptied) << c.last;
        if (c.company) {
            EXPECT_EQ(record.getCompany().isNull(), c.companyEmptied) << c.last;
        }
    }
}

TEST_F(ParserVariants, FactoryFollowsTheSwitch)
{
    m_store->setValue(QStringLiteral("parser.international.active"), true);
    // The returned parser is a temporary that ends with this statement, so the cast is only tested
    // for null and never kept.
    EXPECT_TRUE(dynamic_cast<InternationalAddressParser*>(ParserFactory::createParser(m_store.get()).get()));
    m_store->setValue(QStringLiteral("parser.international.active"), false);
    EXPECT_TRUE(dynamic_cast<GermanAddressParser*>(ParserFactory::createParser(m_store.get()).get()));
}

TEST_F(ParserVariants, ControllerNormalisesInput)
{
    ParseController controller(m_store.get());
    controller.setApplyFormats(false);
    AddressVO record;
    record.setInputText("Anna Berg\n\n\n\nMuster GmbH\n\nHRB 12345");
    auto monitor = std::make_shared<SimpleProgressMonitor>();
    // Cancelled before the run starts, which separates the clean-up of the input from the parsing:
    // the first must still happen, the second must not.
    monitor->setCanceled(true);
    controller.run(&record, monitor);
    // The three blank lines after "Anna Berg" shrink to one and the single blank line stays,
    // giving five lines. Only the raw text keeps the input as it was.
    EXPECT_EQ(record.getLines(), QStringList({"Anna Berg", "", "Muster GmbH", "", "HRB 12345"}));
    EXPECT_EQ(record.getInputText(), "Anna Berg\n\nMuster GmbH\n\nHRB 12345");
    EXPECT_EQ(record.getRawInputText(), "Anna Berg\n\n\n\nMuster GmbH\n\nHRB 12345");
    EXPECT_TRUE(record.getField("AddressVO_HandelsRegisterNr").isNull()); // cancelled: nothing parsed
    EXPECT_FALSE(record.getTextLines());

    AddressVO parsed;
    parsed.setInputText("Anna Berg\n\n\n\nMuster GmbH\n\nHRB 12345");
    controller.run(&parsed, nullptr);
    EXPECT_EQ(parsed.getField("AddressVO_HandelsRegisterNr"), "HRB 12345");
    ASSERT_TRUE(parsed.getTextLines());
    // Five lines went in, but the two blank ones are not counted among the text lines.
    EXPECT_EQ(parsed.getTextLines()->lineCount(), 3);

    AddressVO empty;
    empty.setInputText(QString());
    controller.run(&empty, nullptr);
    EXPECT_TRUE(empty.getLines().isEmpty());
    EXPECT_EQ(empty.getInputText(), QStringLiteral(""));
    // Needed beside the comparison above, because a null QString also compares equal to an empty
    // one.
    EXPECT_FALSE(empty.getInputText().isNull());
}

// Whether formats apply is the run's own choice: two threads on one
// controller, one with formats and one without, never take each other's.
TEST_F(ParserVariants, FormatChoiceTravelsWithTheRun)
{
    FormatTable table;
    table.insert(QStringLiteral("Format_AddressVO_City"), QStringLiteral("UppercaseFormatter_Uppercase"));
    AddressFormatStore::save(*m_store, table);
    // The formatter has to be told to load the table again after it is saved; the same pair of
    // calls at the end of the test takes the format back out.
    AddressFormatter::reload(*m_store);
    ParseController controller(m_store.get());
    controller.setApplyFormats(true);
    const QString input = QStringLiteral("Jonas Brandt\nLindenallee 4\n30159 Hannover");

    // Each pass has its own record and each thread its own list, so the controller is the only
    // object here that both threads work on. Forty passes give the runs a chance to overlap.
    auto runMany = [&](bool applyFormats, QStringList& cities) {
        for (int i = 0; i < 40; ++i) {
            AddressVO record;
            record.setInputText(input);
            controller.run(&record, nullptr, ParseRunOptions{applyFormats});
            cities.append(record.getCity());
        }
    };
    QStringList formatted;
    QStringList plain;
    std::thread other([&] { runMany(false, plain); });
    runMany(true, formatted);
    // The list "plain" belongs to the other thread until this join, so it may be read only below.
    other.join();
    EXPECT_EQ(formatted, QStringList(40, QStringLiteral("HANNOVER")));
    EXPECT_EQ(plain, QStringList(40, QStringLiteral("Hannover")));

    // A run without options takes the controller's own choice.
    AddressVO record;
    record.setInputText(input);
    controller.run(&record, nullptr);
    EXPECT_EQ(record.getCity(), QStringLiteral("HANNOVER"));

    AddressFormatStore::save(*m_store, FormatTable());
    AddressFormatter::reload(*m_store);
}

} // namespace
