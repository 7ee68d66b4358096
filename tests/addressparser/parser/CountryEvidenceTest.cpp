#include "addressparser/parser/AddressRuleRecognizer.h"
#include "addressparser/parser/CountryEvidence.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

struct IsoCase {
    const char* line;
    const char* iso; // nullptr: none
};

template <size_t N>
void expectIsos(QString (*of)(const QString&), const IsoCase (&cases)[N])
{
    for (const auto& c : cases) {
        const QString iso = of(QString::fromUtf8(c.line));
        if (c.iso)
            EXPECT_EQ(iso, QString::fromLatin1(c.iso)) << c.line;
        else
            EXPECT_TRUE(iso.isNull()) << c.line << " gave " << iso.toStdString();
    }
}

} // namespace

TEST(CountryEvidenceTest, CountryLineAloneOrAsLastCommaPart)
{
    const IsoCase cases[] = {
        {"Portugal", "PT"},
        {"  România.", "RO"},
        {"Rua Augusta 125, 1100-048 Lisboa, Portugal", "PT"},
        {"Lisboa", nullptr},
        {"UK", nullptr}, // two letters on their own are too often something else
        {"Portugal Telecom SA, Lisboa", nullptr},
        {"\u65E5\u672C", "JP"}, // a country's own name the locale lists lack
        {"\u0395\u03BB\u03BB\u03AC\u03B4\u03B1", "GR"},
    };
    expectIsos(&CountryEvidence::countryOfLine, cases);
}

TEST(CountryEvidenceTest, WholeTextIsACountryName)
{
    const struct {
        const char* text;
        bool country;
    } cases[] = {
        {"Portugal", true},
        {"Republic of Korea", true},
        {"台灣", true}, // Taiwan in its everyday characters
        {"臺灣", true},
        {"대한민국", true},
        {" Polska.", true},
        {"UK", false}, // two letters are too often something else
        {"", false},
        {"Portugal Telecom SA", false},
        {"Lisboa", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountryEvidence::isCountryName(QString::fromUtf8(c.text)), c.country) << c.text;
    EXPECT_EQ(CountryEvidence::countryOfLine(QStringLiteral("Republic of Korea")), QStringLiteral("KR"));
    EXPECT_EQ(CountryEvidence::countryOfLine(QString::fromUtf8("台灣")), QStringLiteral("TW"));
    // everyday short forms and own names of the country line
    const struct {
        const char* line;
        const char* iso;
    } everyday[] = {{"UAE", "AE"}, {"The Bahamas", "BS"}, {"Burma", "MM"}, {"PR China", "CN"},
                    {"Srbija", "RS"}, {"Crna Gora", "ME"}, {"Kosova", "XK"}, {"ประเทศไทย", "TH"}};
    for (const auto& c : everyday)
        EXPECT_EQ(CountryEvidence::countryOfLine(QString::fromUtf8(c.line)), QLatin1String(c.iso)) << c.line;
}

TEST(CountryEvidenceTest, LineOfACountrysNamesAlone)
{
    const IsoCase cases[] = {
        {"Ireland", "IE"},
        {"\u00C9ire", "IE"},  // the country's own name
        {"Nederland.", "NL"},
        {"UK", "GB"},          // the one two-letter form written for a country
        {"USA", "US"},
        {"Schweiz / Suisse / Svizzera", "CH"},
        {"Schweiz / France", nullptr},
        {"DE", nullptr},
        {"Finnland Reisen GmbH", nullptr},
        {"14 Quay Street, Ireland", nullptr}, // a one-line address is more than its country
        {"", nullptr},
    };
    expectIsos(&CountryEvidence::countryOfNameLine, cases);
}

TEST(CountryEvidenceTest, ZipShapesOfTheCountries)
{
    EXPECT_TRUE(CountryEvidence::fitsZip(QStringLiteral("PT"), QStringLiteral("1100-048")));
    EXPECT_FALSE(CountryEvidence::fitsZip(QStringLiteral("PT"), QStringLiteral("11000-48")));
    EXPECT_TRUE(CountryEvidence::fitsZip(QStringLiteral("RO"), QStringLiteral("030031")));
    EXPECT_TRUE(CountryEvidence::fitsZip(QStringLiteral("BR"), QStringLiteral("01310-200")));
    EXPECT_FALSE(CountryEvidence::fitsZip(QStringLiteral("XX"), QStringLiteral("12345")));
    // Ireland's expression admits seven digits; its codes are never written so
    EXPECT_TRUE(CountryEvidence::fitsZip(QStringLiteral("IE"), QStringLiteral("A65 F4E2")));
    EXPECT_FALSE(CountryEvidence::fitsZip(QStringLiteral("IE"), QStringLiteral("555 1234")));
    EXPECT_FALSE(CountryEvidence::fitsAnyZip(QStringLiteral("555 1234")));
    EXPECT_GT(CountryEvidence::zipCountries().size(), 150);
    EXPECT_TRUE(CountryEvidence::hasDistinctZipShape(QStringLiteral("1100-048")));
    // five digits are the shape of dozens of countries
    EXPECT_FALSE(CountryEvidence::hasDistinctZipShape(QStringLiteral("80331")));
}

TEST(CountryEvidenceTest, CollectsNamesCodesDomainsAndShapes)
{
    auto has = [](const QStringList& lines, const char* iso) {
        return CountryEvidence::collect(lines).contains(QString::fromLatin1(iso));
    };
    EXPECT_TRUE(has({QStringLiteral("Strada Lipscani 20"), QStringLiteral("Romania")}, "RO"));
    EXPECT_TRUE(has({QStringLiteral("Tel. +351 21 123 4567")}, "PT"));
    EXPECT_TRUE(has({QStringLiteral("Tel. 00351 21 123 4567")}, "PT"));
    EXPECT_TRUE(has({QStringLiteral("ana@exemplo.pt")}, "PT"));
    EXPECT_TRUE(has({QStringLiteral("www.exemplo.ro")}, "RO"));
    EXPECT_TRUE(has({QStringLiteral("3060-187 Cantanhede")}, "PT"));
    // a word in small letters is no code, whatever shape its letters have
    EXPECT_TRUE(CountryEvidence::collect({QStringLiteral("Operations Lead")}).isEmpty());
    EXPECT_TRUE(CountryEvidence::collect({QStringLiteral("80331 München"), QStringLiteral("089 123456")}).isEmpty());
}

TEST(CountryEvidenceTest, WorldRulesLoadWithACountryEach)
{
    const AddressRuleList world = AddressRuleRecognizer::worldRules();
    ASSERT_GT(world.size(), 500u);
    // a country code, or G for the street rules that belong to no country
    static const QRegularExpression code(QStringLiteral("^(?:[A-Z]{2}|G)$"));
    bool portugal = false;
    for (const auto& rule : world) {
        ASSERT_TRUE(rule);
        EXPECT_TRUE(code.match(rule->iso()).hasMatch()) << rule->toString().toStdString();
        // the hand-written rules of these countries stay the only ones
        EXPECT_NE(rule->iso(), QStringLiteral("DE"));
        EXPECT_NE(rule->iso(), QStringLiteral("CH"));
        portugal = portugal || rule->iso() == QStringLiteral("PT");
    }
    EXPECT_TRUE(portugal);
}

TEST(CountryEvidenceTest, CodesOfTheCountrysShapesAndCityStatesBeforeTheirCode)
{
    const auto has = [](const char* line, const char* iso) {
        return CountryEvidence::collect(QStringList{QString::fromUtf8(line)}).contains(QLatin1String(iso));
    };
    EXPECT_TRUE(has("22 Bridge Street, Leeds LS2 7EW", "GB"));  // shared with its crown dependencies' shapes
    EXPECT_TRUE(has("5 Shandon Street, Cork T23 E6TD", "IE"));
    EXPECT_TRUE(has("Molenstraat 4, 7512EC, Enschede", "NL")); // the blank of "7512 EC" left out
    EXPECT_FALSE(has("Order no. 4417829", "IE"));             // digits alone are no Eircode
    EXPECT_FALSE(has("Ref ABC DEFG", "IE"));                  // nor letters alone
    EXPECT_TRUE(has("Singapore 408571", "SG"));
    EXPECT_FALSE(has("Singapore Airlines", "SG"));
}

TEST(CountryEvidenceTest, CodesOfShapesWithFixedLettersOrMarks)
{
    // shapes that are written with fixed letters, blanks or dashes; the
    // code stands inside other text and with other numbers around it
    const struct {
        const char* line;
        const char* iso;
    } cases[] = {
        {"Two Boats Village, ASCN 1ZZ", "AC"}, {"Carrer Major 3, AD500 Andorra la Vella", "AD"},
        {"Rockley, BB11000 Christ Church", "BB"}, {"Stanley FIQQ 1ZZ, 2 Ross Road", "FK"},
        {"St Peter Port GY1 1AA", "GG"},        {"Main Street 12, GX11 1AA", "GI"},
        {"Douglas IM1 1AA, Tel 01624 123", "IM"}, {"St Helier JE2 3AB", "JE"},
        {"George Town KY1-1100", "KY"},          {"Riga LV-1050, Brivibas 7", "LV"},
        {"ul. Prosta 51, 00-838 Warszawa", "PL"}, {"Rua Augusta 10, 1100-048 Lisboa", "PT"},
        {"San Salvador CP 1101", "SV"},          {"Kingstown VC0100", "VC"},
        {"Road Town VG1110", "VG"},              {"Providenciales TKCA 1ZZ", "TC"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(CountryEvidence::collect(QStringList{QString::fromUtf8(c.line)}).contains(QLatin1String(c.iso)))
            << c.line;
    // British codes of one, two and three letters before the digits, and
    // the special ones; a district that is no area's ("QQ1 1AA") is none
    for (const char* code : {"B1 1AA", "BA1 1AA", "E1 6AN", "EC1A 1BB", "W1A 1AA", "SW1A 2AA", "ZE1 0AA", "GIR 0AA"})
        EXPECT_TRUE(CountryEvidence::collect({QStringLiteral("Example House, ") + QLatin1String(code)})
                        .contains(QLatin1String("GB")))
            << code;
    EXPECT_TRUE(CountryEvidence::fitsZip(QStringLiteral("GB"), QStringLiteral("sw1a 2aa")));
    EXPECT_FALSE(CountryEvidence::collect({QStringLiteral("Example House, QQ1 1AA")}).contains(QLatin1String("GB")));
    // the fixed letters in small letters, or with the dash left out, are no code
    EXPECT_FALSE(CountryEvidence::collect({QStringLiteral("Riga lv-1050")}).contains(QLatin1String("LV")));
    EXPECT_FALSE(CountryEvidence::collect({QStringLiteral("Lisboa 1100048")}).contains(QLatin1String("PT")));
}

TEST(CountryEvidenceTest, WordBeforeAPostalCode)
{
    const auto isos = [](const char* line) { return CountryEvidence::collect(QStringList{QString::fromUtf8(line)}); };
    EXPECT_TRUE(isos("CEP 01412-100").contains(QLatin1String("BR")));
    EXPECT_TRUE(isos("PSČ: 040 01 Košice").contains(QLatin1String("SK")));
    // words that share their first letters with others, in either case
    const struct {
        const char* line;
        const char* iso;
    } labelled[] = {
        {"PIN: 560001 Bengaluru", "IN"},      {"Posta Kodu 34000", "TR"},   {"c.a.p. 00184 Roma", "IT"},
        {"Código postal 28013 Madrid", "ES"}, {"T.K. 105 57 Athens", "GR"}, {"Postinumero 00100", "FI"},
        {"Postnummer: 0150 Oslo", "NO"},      {"zip 10001", "US"},          {"Irányítószám: 1051", "HU"},
    };
    for (const auto& c : labelled)
        EXPECT_TRUE(isos(c.line).contains(QLatin1String(c.iso))) << c.line;
    EXPECT_FALSE(isos("CEP 12").contains(QLatin1String("BR"))); // no code of the country's shape
    EXPECT_FALSE(isos("Capital 01412-100").contains(QLatin1String("IT")));
}
