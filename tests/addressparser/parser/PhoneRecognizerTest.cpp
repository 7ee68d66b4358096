/*
 * Exercises phone number recognition at three levels. Static helpers are checked on single
 * strings: splitting into country, area and subscriber, the number and label patterns, mobile
 * prefixes, and the country behind a dialling code. Above them, a recognizer runs over a list of
 * lines in mode 1 for labelled numbers or mode 2 for bare ones, and leaves its finds in public
 * slots and in the code of each line. At the top, a small parser chains both passes and the
 * country step and writes to a record. Slots fill in order of arrival, so the sequence of lines in
 * a test is part of what it checks.
 */
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/ParserServices.h"
#include "addressparser/parser/AddressParserBase.h"
#include "addressparser/parser/DiallingCodeCountryRecognizer.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/PhoneRecognizer.h"
#include "addressparser/parser/PropertiesLoader.h"
#include "addressparser/parser/TimedParserRun.h"

#include "ParserTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using parsertest::show;

// Smallest parser that runs the phone stages end to end against a record, so a test can look at
// record fields instead of the recognizer's slots.
class PhoneParser : public AddressParserBase {
public:
    void parse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* store, AddressVO* record) override
    {
        // The order counts: labelled numbers claim their slots before bare ones are handed what is
        // left, and the country step follows because it works from a number's dialling code.
        beginParse(std::move(monitor), store, record);
        parsePhones();
        parsePhonesSecondPass();
        countryFromDiallingCode();
    }
};

/// Runs one pass over the lines and returns the recognizer and the lines.
std::pair<std::shared_ptr<PhoneRecognizer>, std::shared_ptr<TextLines>> runPass(int mode, const QStringList& texts)
{
    // The lines are shared with the caller because a pass changes them: tests read back the code
    // set on each line, or run a second pass over the same object.
    auto lines = std::make_shared<TextLines>();
    lines->setLines(texts);
    auto step = std::make_shared<PhoneRecognizer>(nullptr);
    step->setMode(mode);
    step->parse(*lines);
    return {step, lines};
}

// An empty slot prints as "-", so one string comparison covers both "holds this number" and "holds
// nothing".
QString slot(const std::optional<PhoneNumber>& n)
{
    return n ? n->toString() : QStringLiteral("-");
}

} // namespace

TEST(PhoneSplitTest, SplitsCountryAreaAndSubscriber)
{
    // A country of "-" means that the number carried no country code.
    struct Case {
        const char* input;
        const char* country;
        const char* area;
        const char* subscriber;
    };
    // Area codes come out in one form with a leading zero: "(0)211", "211" and "0211" all give
    // "0211", and even "+1 (212)" gives "0212". The country code keeps its spelling, so "+49",
    // "0049" and "++49" stay distinct. In the subscriber part a hyphen survives ("12345-67"),
    // while a dot becomes a space ("123.456" gives "123 456").
    const Case cases[] = {
        {"+49 (0)211 12345", "+49", "0211", "12345"},
        {"0049 211/12345", "0049", "0211", "12345"},
        {"++49 211 12345", "++49", "0211", "12345"},
        {"+49/211/12345", "+49", "0211", "12345"},
        {"+49-211-12345", "+49", "0211", "12345"},
        {"(0211) 12345", "-", "0211", "12345"},
        {"[0211] 12345", "-", "0211", "12345"},
        {"0211-12345-67", "-", "0211", "12345-67"},
        {"0211.123.456", "-", "0211", "123 456"},
        {"+1 (212) 555-1234", "+1", "0212", "555-1234"},
        {"(212) 555-1234", "-", "0212", "555-1234"},
        {"+1 212 555 1234", "+1", "0212", "555 1234"},
    };
    for (const Case& c : cases) {
        const PhoneNumber n = PhoneRecognizer::splitPhoneNumber(QString::fromUtf8(c.input));
        // A failed split ends the whole test here, because the parts of an unsplit number would
        // only add misleading failures.
        ASSERT_TRUE(n.isSplit()) << c.input;
        EXPECT_EQ(show(n.countryCode()), c.country) << c.input;
        EXPECT_EQ(show(n.areaCode()), c.area) << c.input;
        EXPECT_EQ(show(n.subscriberNumber()), c.subscriber) << c.input;
    }
    // A split number prints its normalised parts joined by single spaces, so the brackets of the
    // input are gone.
    EXPECT_EQ(PhoneRecognizer::splitPhoneNumber("+49 (0)211 12345").toString(), "+49 0211 12345");
    // A split needs a recognisable area code and something after it. "211 12345" has no leading
    // zero, brackets or country code to mark its area, and "0211" has no subscriber. Such input
    // comes back from toString unchanged, blanks included.
    for (const char* unsplit : {"211 12345", "+49", "", "   ", "0211", "+", "00", "(0211)"}) {
        const PhoneNumber n = PhoneRecognizer::splitPhoneNumber(QString::fromUtf8(unsplit));
        EXPECT_FALSE(n.isSplit()) << unsplit;
        EXPECT_EQ(n.toString(), QString::fromUtf8(unsplit)) << unsplit;
    }
}

TEST(PhoneSplitTest, ServiceKeepsRawTextAndParts)
{
    // Installed before the first ParserServices call, which gets its phone splitting from the
    // installed providers.
    ParserServiceProviders::install();
    // The leading blank stays in rawText but doesn't disturb the split; "44" gains its zero and
    // becomes "044".
    const PhoneSplit split = ParserServices::splitPhoneNumber(" +41 44 123 45 67");
    EXPECT_EQ(split.rawText, " +41 44 123 45 67");
    EXPECT_EQ(split.countryCode, "+41");
    EXPECT_EQ(split.areaCode, "044");
    EXPECT_EQ(split.subscriberNumber, "123 45 67");
    EXPECT_FALSE(ParserServices::splitPhoneNumber("abc").hasParts());
    // The extension is what follows the hyphen. Splitting leaves it inside the subscriber number,
    // so these two helpers are the way to separate it.
    EXPECT_EQ(PhoneRecognizer::getExtension("0211 12345-67"), "67");
    EXPECT_EQ(PhoneRecognizer::stripExtension("0211 12345-67"), "0211 12345");
    // Unlike the split, stripping the country code adds no zero: "211 12345" remains, not "0211
    // 12345".
    EXPECT_EQ(PhoneRecognizer::stripCountryCode("+49 211 12345"), "211 12345");
}

TEST(PhonePatternTest, NumberPatternTakesTheWrittenFormsWhole)
{
    const auto number = PhoneRecognizer::numberPattern();
    for (const char* form : {"+49 (0)89 1234567-0", "089/12345-67", "0171 1234567", "+41 44 123 45 67",
                             "(212) 555-0147", "030 – 123 45 67", "[0211] 12345", "0049 211/12345", "(08 21) 4 56 12-0",
                             "(0 81 51) 27 38 40", "0160 / 91 23 48 07"}) {
        // Each form is embedded between a label and a trailing blank. Comparing the captured text
        // exactly shows that the match neither stops early at a bracket, slash or dash nor
        // swallows the blank.
        const QString text = QString::fromUtf8(form);
        EXPECT_EQ(number->search("tel.: " + text + " ").captured(), text) << form;
    }
    // Digits that must not count as numbers: a postcode before a town, house numbers, and four
    // digits on their own.
    for (const char* no : {"80331 münchen", "musterstr. 12", "350 5th ave", "1234"})
        EXPECT_FALSE(number->find(QString::fromUtf8(no))) << no;
    // The samples are all in lower case. A label may also follow the number, as in "1 (cell)".
    const auto label = PhoneRecognizer::phoneLinePattern();
    for (const char* yes : {"tel: 1", "telefon 1", "t: 1", "fon 1", "f: 1", "telefax 1", "mobil: 1", "handy 1",
                            "cell 1", "pager 1", "durchwahl 1", "zentrale 1", "phone 1", "fax 1", "mobile 1",
                            "gsm 1", "tlm.: 1", "puh. 1", "hp: 1", "cel. 1", "c 1", "whatsapp 1", "τηλ.: 1",
                            "telefoonnummer: 1", "cellulaire : 1", "1 (cell)", "faxnummer: 1", "handynummer 1",
                            "ruf: 1", "tfno. 1", "växel 1", "telemóvel 1", "festnetz 1", "portable 1",
                            "matkapuhelin 1", "direktwahl 1", "vaihde 1", "komórka 1", "natel 1", "tél. 1",
                            "tfn 1", "celular 1", "тел. 1", "моб. 1", "κιν. 1", "office: 1",
                            "direkt 1", "direct: 1", "did: 1", "dd 1", "standard 1", "switchboard: 1"})
        EXPECT_TRUE(label->find(QString::fromUtf8(yes))) << yes;
    // Most of these hold a label only as part of a longer word, such as "hp" in "hpc" or "phone"
    // in "iphone". "tel aviv 6971015" is the harder case: "tel" is a whole word there and digits
    // do follow, yet another word stands between them.
    for (const char* no : {"telefonica gmbh", "iphone store", "hauptstr. 1", "stuttgart", "tel aviv 6971015",
                           "hpc 1", "cecilia 1", "rufus meier"})
        EXPECT_FALSE(label->find(QString::fromUtf8(no))) << no;
}

TEST(PhoneRecognizerTest, FirstPassFilesLabelledNumbersBySlotRules)
{
    auto [step, lines] = runPass(1, {"Tel: 0211 123456", "Fax: 0211 123457", "Telefax: 0211 999999",
                                      "Pager: 0211 555555", "T: 0171 1234567", "Musterstr. 12"});
    // The labels "Tel", "Fax" and "Pager" choose their slots directly. "T: 0171 1234567" goes to
    // mobile instead of phone because its national prefix outweighs the plain phone label.
    EXPECT_EQ(slot(step->phone), "0211 123456");
    EXPECT_EQ(slot(step->fax), "0211 123457");
    // The second fax line finds fax taken and falls through to phone2.
    EXPECT_EQ(slot(step->phone2), "0211 999999");
    EXPECT_EQ(slot(step->pager), "0211 555555");
    EXPECT_EQ(slot(step->mobile), "0171 1234567");
    // The second fax line is marked as Phone too, although its number landed in another slot.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lines->getLine(i)->getCode(), ClassifiedLine::Phone) << i;
    EXPECT_TRUE(lines->getLine(5)->isUndefined());

    // The mobile label wins over the landline prefix 0211. That leaves phone free for the "Tel."
    // line, which therefore doesn't slide to phone2.
    auto [mobileStep, mobileLines] = runPass(1, {"Handy: 0211 123456", "Tel. 0211 7654321"});
    EXPECT_EQ(slot(mobileStep->mobile), "0211 123456");
    EXPECT_EQ(slot(mobileStep->phone), "0211 7654321");
}

TEST(PhoneRecognizerTest, AMobileLabelAnywhereInTheLineMakesItsNumberTheMobile)
{
    // "\u00A4" stands for an unpaired UTF-16 unit (kept by a line that
    // has nothing to lower-case).
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Büro / Mobil: 0211 123456", "0211 123456", "-"},
        {"Tel 0211 123456 (mobil)", "0211 123456", "-"},
        {"M: 0211 123456", "0211 123456", "-"},
        {"Mob. 0211 123456", "0211 123456", "-"},
        {"tel. 0211 123456 \u00A4 mobil", "0211 123456", "-"},
        {"tel. 0211 123456 \u00A4 x", "-", "0211 123456"},
        {"Telefon (Zentrale): 0211 123456", "-", "0211 123456"},
    };
    for (const auto& [text, mobile, phone] : cases) {
        // The sign is swapped after decoding because a lone surrogate has no valid UTF-8 form and
        // so can't be written in the table's literals. Rows without the sign pass through
        // unchanged.
        const QString line = QString::fromUtf8(text).replace(QChar(0x00A4), QChar(0xD800));
        // A fresh recognizer for each row; a reused one would find its mobile slot taken after the
        // first.
        PhoneRecognizer step(nullptr);
        // The number is the same in each row and is passed apart from its line, so only the words
        // around it can decide the slot.
        EXPECT_TRUE(step.addLabelledNumber(QStringLiteral("0211 123456"), line)) << text;
        EXPECT_EQ(slot(step.mobile), QString::fromUtf8(mobile)) << text;
        EXPECT_EQ(slot(step.phone), QString::fromUtf8(phone)) << text;
    }
}

TEST(PhoneRecognizerTest, NumbersInRunningTextCountOnlyWhenNoOtherLineGivesOne)
{
    const QString note = QStringLiteral("Until Monday I am out of the office, so please call my colleague Ben Ash "
                                        "on Tel. 0161 496 0321 in urgent cases.");
    // The note stands first on purpose. Filing in plain line order would give the colleague's
    // number the phone slot and push 0161 496 0999 to phone2.
    auto [step, lines] = runPass(1, {note, "Rosa Lind", "Tel. 0161 496 0999"});
    EXPECT_EQ(slot(step->phone), "0161 496 0999");
    EXPECT_FALSE(step->phone2);
    EXPECT_TRUE(lines->getLine(0)->isUndefined());

    // With no competing line, the number from the sentence is used after all.
    auto [alone, aloneLines] = runPass(1, {note, "Rosa Lind"});
    EXPECT_EQ(slot(alone->phone), "0161 496 0321");
}

TEST(PhoneRecognizerTest, SecondPassTakesBareNumbersAtLineStart)
{
    // Bare numbers fill phone, then fax, then phone2, while 0171 goes to mobile by its prefix.
    // "abc 0211 123456" is skipped because its number doesn't start the line, and "123" is too
    // short.
    auto [step, lines] = runPass(2, {"Telefon", "0211 123456", "0171 1234567", "0211 999999", "abc 0211 123456",
                                      "123", "(0211) 55555"});
    EXPECT_EQ(slot(step->phone), "0211 123456");
    EXPECT_EQ(slot(step->mobile), "0171 1234567");
    EXPECT_EQ(slot(step->fax), "0211 999999");
    EXPECT_EQ(slot(step->phone2), "(0211) 55555");
    EXPECT_EQ(lines->getLine(0)->getCode(), ClassifiedLine::Phone); // the label line before
    EXPECT_TRUE(lines->getLine(4)->isUndefined());
    EXPECT_TRUE(lines->getLine(5)->isUndefined());

    // With a phone already seeded, the next bare number becomes the fax.
    auto seeded = std::make_shared<PhoneRecognizer>(nullptr);
    // Built by hand because runPass creates its own recognizer and parses at once, leaving no
    // moment to fill a slot beforehand.
    seeded->setMode(2);
    seeded->phone = PhoneNumber("089 1");
    TextLines one;
    one.setLines({"089 7777777"});
    seeded->parse(one);
    EXPECT_EQ(slot(seeded->fax), "089 7777777");
}

TEST(PhoneRecognizerTest, MobileNumbersByNotation)
{
    struct Case {
        const char* number;
        bool national;   // isMobileNumber: the prefix table alone
        bool anyNotation;
    };
    // The rows that differ between the columns are mobiles with a dialling code: "+49 171 1234567"
    // fails the national prefix check but passes the wider one. "+33 6" is mobile and "+33 3"
    // isn't, while "+49 17" is too short for either check.
    const Case cases[] = {
        {" 0171 1234567", true, true},      {"01521 234567", true, true},     {"0211 123456", false, false},
        {"+49 171 1234567", false, true},   {"0049 (0)171 1234567", false, true}, {"++49 1512 345678", false, true},
        {"+43 664 1234567", false, true},   {"+33 6 71 90 28 44", false, true},   {"+33 3 88 22 41 57", false, false},
        {"+49 211 123456", false, false},   {"+49 17", false, false},         {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhoneRecognizer::isMobileNumber(c.number), c.national) << c.number;
        EXPECT_EQ(PhoneRecognizer::isMobileNumberInAnyNotation(c.number), c.anyNotation) << c.number;
    }
}

TEST(PhoneRecognizerTest, MobileNumberUnderATelLabelByTheNationalPrefixOnly)
{
    // Under a label the user's word counts unless the number carries a
    // national mobile prefix.
    auto [step, lines] = runPass(1, {"Tel: +49 171 1234567", "Tel: 0171 7654321"});
    // This number counts as mobile in the wider check, yet it stays under its "Tel" label even
    // though another number ends up as the mobile.
    EXPECT_EQ(slot(step->phone), "+49 171 1234567");
    EXPECT_EQ(slot(step->mobile), "0171 7654321");
}

TEST(PhoneRecognizerTest, SeveralLabelledNumbersOnOneLineGoByTheirOwnLabels)
{
    auto [step, lines] = runPass(1, {"T 0113 496 0855  M 07700 900 219", "Tel: +43 662 87 41 03 / Fax: +43 662 87 41 03-50"});
    // Line two finds phone already taken by line one, so its "Tel" number moves to phone2. The
    // slash there separates two numbers, and the fax keeps its "-50"; in "03445 / 70 24 16" below,
    // the slash belongs to the number.
    EXPECT_EQ(slot(step->phone), "0113 496 0855");
    EXPECT_EQ(slot(step->mobile), "07700 900 219");
    EXPECT_EQ(slot(step->phone2), "+43 662 87 41 03");
    EXPECT_EQ(slot(step->fax), "+43 662 87 41 03-50");
    // one number under a phone and a fax label is both
    auto [both, bothLines] = runPass(1, {"Tel./Fax: 03445 / 70 24 16"});
    EXPECT_EQ(slot(both->phone), "03445 / 70 24 16");
    EXPECT_EQ(slot(both->fax), "03445 / 70 24 16");
    // one label for two numbers: the whole line's label, the first number
    auto [one, oneLines] = runPass(1, {"Fax 0211 123456, 0211 654321"});
    EXPECT_EQ(slot(one->fax), "0211 123456");
    // The second number of the fax line is dropped, not moved to a free slot.
    EXPECT_EQ(slot(one->phone), "-");
}

TEST(PhoneRecognizerTest, MobileNumberIsTheMobileWhereverItStands)
{
    // A null phone or mobile means that the slot has to stay empty.
    struct Case {
        QStringList lines;
        const char* phone;
        const char* mobile;
    };
    const Case cases[] = {
        {{"0171 1234567", "0211 123456"}, "0211 123456", "0171 1234567"},
        {{"+33 3 88 22 41 57", "+33 6 71 90 28 44"}, "+33 3 88 22 41 57", "+33 6 71 90 28 44"},
        {{"+43 664 1234567"}, nullptr, "+43 664 1234567"},
        // French, British, Italian and Swedish mobiles written nationally
        {{"33300 Bordeaux", "France", "Tél. 05 56 12 34 56", "Tél. 06 72 18 44 91"}, "05 56 12 34 56", "06 72 18 44 91"},
        {{"Leeds", "United Kingdom", "0113 496 0855", "07700 900 219"}, "0113 496 0855", "07700 900 219"},
        // "0151" is Liverpool where a British postcode shows the country
        {{"Liverpool L1 8JQ", "0151 496 0123", "07700 900 219"}, "0151 496 0123", "07700 900 219"},
        {{"Italia", "tel. 010 246 83 19", "tel. 348 612 07 44"}, "010 246 83 19", "348 612 07 44"},
        {{"Sverige", "013-21 48 60", "073-512 88 04"}, "013-21 48 60", "073-512 88 04"},
        // "06 ..." is a line in Hesse, "01 70 ..." one in Paris
        {{"Tel. 06172 12345", "Tel. 0171 1234567"}, "06172 12345", "0171 1234567"},
        {{"France", "Tél. 01 70 12 34 56"}, "01 70 12 34 56", nullptr},
        // a label after the number; digits that run into a word are a house
        // number, no phone
        {{"1014 17th Ave S", "615-555-0199 (cell)", "615-555-0138"}, "615-555-0138", "615-555-0199"},
        // a number with its dialling code after any word and a colon
        {{"Prenotazioni: +39 010 246 83 19", "Cep: +90 532 417 26 88", "Sendung: 00340434161234567890"},
         "+39 010 246 83 19", "+90 532 417 26 88"},
    };
    for (const Case& c : cases) {
        // both passes, as the parse runs them
        auto [step, lines] = runPass(1, c.lines);
        // The second pass reuses the same recognizer and lines, since it depends on the slots and
        // line codes left by the first. Two separate runPass calls would lose both.
        step->setMode(2);
        step->parse(*lines);
        EXPECT_EQ(slot(step->phone), QString::fromUtf8(c.phone ? c.phone : "-")) << c.lines.join('|').toStdString();
        EXPECT_EQ(slot(step->mobile), QString::fromUtf8(c.mobile ? c.mobile : "-")) << c.lines.join('|').toStdString();
        // A bare number goes to fax once phone is taken, so this also catches a surplus number
        // accepted by the second pass, such as a long shipment number beginning with 00.
        EXPECT_FALSE(step->fax) << "no number of these is a fax";
    }
}

TEST(PhoneRecognizerTest, SecondPassLeavesZipCodesAlone)
{
    // under a label that is no phone's, the ZIP code after a town stays
    auto [office, officeLines] =
        runPass(1, {"Head office: 4-3-12 Kyutaromachi, Osaka 541-0056", "TEL: +81-6-6261-4870"});
    EXPECT_EQ(slot(office->phone), "+81-6-6261-4870");
    EXPECT_TRUE(officeLines->getLine(0)->isUndefined());
    // dates and spans of years are no numbers either
    auto [dates, dateLines] = runPass(2, {"14.09.1996", "2019-2023 Studium", "2019 \u2013 2023"});
    EXPECT_FALSE(dates->phone);
    EXPECT_FALSE(dates->fax);

    // ZIP and city lines, and a ZIP alone where the text names its country
    auto [step, lines] = runPass(2, {"1100-048 Lisboa", "030031 Bucure\u0219ti", "01310-200", "Brasil", "0711 1234567"});
    // Had any of the three postcode lines been taken, it would have claimed phone first and pushed
    // 0711 1234567 to fax. "Brasil" stands after "01310-200", so the country has to be known from
    // later lines as well.
    EXPECT_EQ(slot(step->phone), "0711 1234567");
    EXPECT_EQ(slot(step->fax), "-");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines->getLine(i)->isUndefined()) << i;

    // without the country named, a bare number of ZIP shape stays a phone;
    // dialling-code forms are phones whatever follows them
    auto [other, otherLines] = runPass(2, {"01310-200", "+351 1100-048 Lisboa"});
    EXPECT_EQ(slot(other->phone), "01310-200");
    // The same digits as in "1100-048 Lisboa" count here because of the "+351" before them. The
    // town is cut off, and the number goes to fax because phone is taken.
    EXPECT_EQ(slot(other->fax), "+351 1100-048");
}

TEST(PhoneRecognizerTest, StagesNeverOverwriteRecordFieldsAndFindTheCountry)
{
    // Stops early with a clear message, because the country expected below can't be found without
    // this table.
    ASSERT_TRUE(QFile::exists(PropertiesLoader::resourcePath("orv2/addressparser/parser/res/inteliso.properties")))
        << "the dialling-code table is committed with the sources";
    AddressVO record;
    // Filled before the parse so that the "Handy" line competes with an existing value.
    record.setField("0171 000000", "AddressVO_Mobile");
    record.setLines({"Handy: 0171 1234567", "Fax: +41 44 123 45 67", "0211 7654321"});
    PhoneParser parser;
    parser.parse(nullptr, nullptr, &record);
    EXPECT_EQ(record.getField("AddressVO_Mobile"), "0171 000000");
    EXPECT_EQ(record.getField("AddressVO_Fax"), "+41 44 123 45 67");
    // The bare number comes from the second pass, into the free phone field.
    EXPECT_EQ(record.getField("AddressVO_Phone"), "0211 7654321");
    // The fax is the only number here with a dialling code, so +41 alone leads to CH.
    EXPECT_EQ(record.getField("AddressVO_CountryISO"), "CH");
    // The "Handy" line is still classified as phone, although its number was not written to the
    // record.
    EXPECT_EQ(parser.lines()->toString(), "phone: Handy: 0171 1234567\nphone: Fax: +41 44 123 45 67\nphone: 0211 7654321\n");
}

TEST(DiallingCodeTest, LongestCodeDecides)
{
    ASSERT_TRUE(QFile::exists(PropertiesLoader::resourcePath("orv2/addressparser/parser/res/inteliso.properties")))
        << "the dialling-code table is committed with the sources";
    struct Case {
        const char* number;
        const char* iso;
    };
    // "+1 242" and "+1 787" match longer codes and give BS and PR, while "+1 212" falls back to
    // the plain "1" and gives US. Without "+" or "00" in front there is no country, and a bare "+"
    // or "00" gives none either.
    const Case cases[] = {
        {"+49 211 12345", "DE"}, {"0049-211-12345", "DE"}, {"++49(211)12345", "DE"}, {"+1 242 555 0100", "BS"},
        {"+1 212 555 0100", "US"}, {"+44 20 7946 0000", "GB"}, {"+7 495 1234567", "RU"}, {"+1 787 555 0100", "PR"},
        {"0211 12345", nullptr}, {"12345", nullptr}, {"+", nullptr}, {"00", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiallingCodeCountryRecognizer::countryOfNumber(QString::fromUtf8(c.number)),
                  c.iso ? QString::fromLatin1(c.iso) : QString())
            << c.number;
    // Checked separately because QString compares null and empty as equal, so the loop above can't
    // tell them apart.
    EXPECT_TRUE(DiallingCodeCountryRecognizer::countryOfNumber(QString()).isNull());
    // A shorter code sorts before a longer one. Codes of equal length don't compare as 0: "44"
    // against "43" gives 1, so they are still told apart.
    EXPECT_EQ(CodeLengthComparator::compare("1", "1242"), -1);
    EXPECT_EQ(CodeLengthComparator::compare("44", "43"), 1);
}

TEST(TimedParserRunTest, TellsPhoneNumbers)
{
    // Empty and blank text is no number, a label is optional, and a house number after a street
    // name doesn't count.
    EXPECT_FALSE(TimedParserRun::isPhoneNumber(""));
    EXPECT_FALSE(TimedParserRun::isPhoneNumber("   "));
    EXPECT_TRUE(TimedParserRun::isPhoneNumber("Tel. 089 1234567"));
    EXPECT_TRUE(TimedParserRun::isPhoneNumber("089 1234567"));
    EXPECT_FALSE(TimedParserRun::isPhoneNumber("Hauptstraße 5"));
}
