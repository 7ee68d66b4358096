/*
 * Runs the domain and e-mail steps of the parser over short lists of text lines and checks what
 * each leaves behind. A step's parse() writes a code on the lines it recognises and keeps the
 * value it found in its own fields, so tests of parse() look at the lines, the step or both. Other
 * tests go straight to helpers such as the table of top-level domains or the search for an address
 * in one string. The e-mail formatters are checked against the same address forms, and they need
 * the parser's providers installed first.
 */
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/EmailFormatterBase.h"
#include "addressparser/parser/DomainRecognizer.h"
#include "addressparser/parser/EmailRecognizer.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/TopLevelDomainTable.h"

#include "ParserTestSupport.h"

#include <gtest/gtest.h>

namespace {

using parsertest::show;

// Keeps the step and its lines together because the outcome is split between them: the line codes
// sit in lines, while webSite and countryCode sit in step.
struct StepRun {
    std::shared_ptr<DomainRecognizer> step;
    std::shared_ptr<TextLines> lines;
};

// Builds a new step for each call, so a web site found in one case cannot fill the field for the
// next. The mode has to be set before parse(), and a value setMode() does not know makes it throw
// IllegalArgumentException.
StepRun run(int mode, const QStringList& texts)
{
    StepRun r{std::make_shared<DomainRecognizer>(nullptr), std::make_shared<TextLines>()};
    r.lines->setLines(texts);
    r.step->setMode(mode);
    r.step->parse(*r.lines);
    return r;
}

TEST(DomainRecognizerTest, LinesAndModes)
{
    struct Case {
        int mode;
        const char* line;
        // 10 marks a line recognised as a web site; 0 means the step left the line as it was.
        int code;
        // The expected site is not the raw text: the host comes out in small letters and a full
        // stop closing the sentence is dropped, while the scheme and the path are kept. "-" stands
        // for a field left null.
        const char* site;
        // Follows from the end of the host name: "uk" gives GB, while "com" belongs to no country
        // and gives "-" although the site itself is found.
        const char* country;
    } cases[] = {
        {DomainRecognizer::FIND_IN_TEXT, "Web: www.beispiel.de", 10, "www.beispiel.de", "DE"},
        {DomainRecognizer::WHOLE_TEXT, "Web: www.beispiel.de", 0, "-", "-"},
        {DomainRecognizer::WHOLE_TEXT, "www.beispiel.de", 10, "www.beispiel.de", "DE"},
        {DomainRecognizer::WHOLE_TEXT, "WWW.BEISPIEL.AT", 10, "www.beispiel.at", "AT"},
        {DomainRecognizer::FIND_IN_TEXT, "Internet: https://shop.example.com/kontakt.", 10,
         "https://shop.example.com/kontakt", "-"},
        {DomainRecognizer::FIND_IN_TEXT, "www.example.co.uk", 10, "www.example.co.uk", "GB"},
        {DomainRecognizer::FIND_IN_TEXT, "www.beispiel.qqxz", 0, "-", "-"},
        // Neither an e-mail address nor a legal form is a web site.
        {DomainRecognizer::FIND_IN_TEXT, "E-Mail: t.brandner@brandner-vogt.de", 0, "-", "-"},
        {DomainRecognizer::FIND_IN_TEXT, "Muster GmbH & Co.KG", 0, "-", "-"},
    };
    for (const Case& c : cases) {
        const StepRun r = run(c.mode, {QString::fromUtf8(c.line)});
        EXPECT_EQ(r.lines->getLine(0)->getCode(), c.code) << c.line;
        EXPECT_EQ(show(r.step->webSite), QString::fromUtf8(c.site)) << c.line;
        EXPECT_EQ(show(r.step->countryCode), QString::fromUtf8(c.country)) << c.line;
    }
}

// Recognising a line and adopting its site are separate decisions. A line with someone else's site
// still gets code 10, but webSite stays null. "Org.nr" and "Reg.nr" belong here because they have
// the shape of a host name, "nr" being a top-level domain too.
TEST(DomainRecognizerTest, OtherPeoplesSitesAreNotTheWebSite)
{
    struct Case {
        const char* line;
        // True when webSite must stay null; the code is expected to be 10 either way.
        bool foreign;
    } cases[] = {
        {"linkedin.com/in/jana-beispiel", true},
        {"https://de.linkedin.com/in/jana", true},
        {"Streitschlichtung: https://ec.europa.eu/consumers/odr", true},
        {"www.ris.bka.gv.at", true},
        {"Org.nr 559012-3344", true},
        {"Reg.nr: 12", true},
        {"Es gelten unsere AGB: www.beispiel.de/agb", true},
        {"Bildnachweis: www.foto-beispiel.de", true},
        {"Kontaktanfrage über www.beispiel.de", true},
        {"Source: https://www.example.co.uk/contact/", true},
        // The contact's own site, with or without a page or a label.
        {"www.beispiel.de", false},
        {"Internet: https://shop.example.com/kontakt", false},
        {"Web: beispiel.de", false},
        {"www.box.com", false},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        const StepRun r = run(DomainRecognizer::FIND_IN_TEXT, {line});
        EXPECT_EQ(r.lines->getLine(0)->getCode(), 10) << c.line;
        EXPECT_EQ(r.step->webSite.isNull(), c.foreign) << c.line;
    }
    // A rejected site leaves the web site to a later line.
    const StepRun r = run(DomainRecognizer::FIND_IN_TEXT,
                          {QStringLiteral("xing.com/profile/Jana_Beispiel"), QStringLiteral("www.beispiel.at")});
    EXPECT_EQ(r.step->webSite, QStringLiteral("www.beispiel.at"));
}

TEST(DomainRecognizerTest, LaterLineSuppliesOnlyTheCountry)
{
    const StepRun r = run(DomainRecognizer::FIND_IN_TEXT, {QStringLiteral("www.example.com"), QStringLiteral("www.beispiel.ch")});
    EXPECT_EQ(r.lines->getLine(0)->getCode(), 10);
    EXPECT_EQ(r.lines->getLine(1)->getCode(), 10);
    EXPECT_EQ(r.step->webSite, QStringLiteral("www.example.com"));
    EXPECT_EQ(r.step->countryCode, QStringLiteral("CH"));
}

// countryCodeOf() works on a site given to it directly, without a parse() before it.
TEST(DomainRecognizerTest, CountryOfARecordedSiteIgnoresCase)
{
    DomainRecognizer step(nullptr);
    step.setMode(DomainRecognizer::WHOLE_TEXT);
    EXPECT_EQ(step.countryCodeOf(QStringLiteral("WWW.BEISPIEL.AT")), QStringLiteral("AT"));

    DomainRecognizer other(nullptr);
    // FAIL() ends the test if setMode() returns normally, so a mode accepted by mistake cannot
    // slip past the check of the message.
    try {
        other.setMode(3);
        FAIL() << "mode 3 accepted";
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unknown mode"));
    }
    // The refused value must not be stored: the step still has the mode it was constructed with,
    // FIND_IN_TEXT.
    EXPECT_EQ(other.mode(), DomainRecognizer::FIND_IN_TEXT);
}

// A null country does not mean an unknown domain: "com" is known and yet has no country. Code that
// wants to know whether a domain exists has to ask isKnownDomain().
TEST(DomainRecognizerTest, TopLevelDomains)
{
    EXPECT_EQ(TopLevelDomainTable::getCountryCode(QStringLiteral("uk")), QStringLiteral("GB"));
    EXPECT_EQ(TopLevelDomainTable::getCountryCode(QStringLiteral("DE")), QStringLiteral("DE"));
    EXPECT_TRUE(TopLevelDomainTable::getCountryCode(QStringLiteral("com")).isNull());
    EXPECT_TRUE(TopLevelDomainTable::isKnownDomain(QStringLiteral("com")));
    EXPECT_TRUE(TopLevelDomainTable::isKnownDomain(QStringLiteral("tv")));
    // The lookup takes domain labels, not ISO codes. Britain is entered as "uk", which maps to GB,
    // so "gb" itself is not known.
    EXPECT_FALSE(TopLevelDomainTable::isKnownDomain(QStringLiteral("gb")));
    EXPECT_FALSE(TopLevelDomainTable::isKnownDomain(QStringLiteral("dz")));
}

// Addresses fill firstEmail and then secondEmail in the order of the lines, without the label,
// angle brackets or closing full stop around them.
TEST(EmailRecognizerTest, TwoAddressesAreKept)
{
    auto lines = std::make_shared<TextLines>();
    lines->setLines({QStringLiteral("E-Mail: <max@muster.de>"), QStringLiteral("Hans Meier"),
                     QStringLiteral("Privat: max.muster@web.de."), QStringLiteral("mailto:third@example.org")});
    EmailRecognizer step(nullptr);
    step.parse(*lines);
    EXPECT_EQ(step.firstEmail, QStringLiteral("max@muster.de"));
    EXPECT_EQ(step.secondEmail, QStringLiteral("max.muster@web.de"));
    // 9 marks a line whose address was taken. The last line also holds a valid address, but both
    // fields are full by then, so its code stays 0.
    const int codes[] = {9, 0, 9, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines->getLine(i)->getCode(), codes[i]) << i;

    // Two addresses on one line fill both fields; a third is left alone.
    auto oneLine = std::make_shared<TextLines>();
    oneLine->setLines({QStringLiteral("E-mail: info@studio-rossi.it \u2013 PEC: studiorossi@pec.it \u2013 x@y.it")});
    EmailRecognizer both(nullptr);
    both.parse(*oneLine);
    EXPECT_EQ(both.firstEmail, QStringLiteral("info@studio-rossi.it"));
    EXPECT_EQ(both.secondEmail, QStringLiteral("studiorossi@pec.it"));
}

// Being the next address in the text is not enough to become the second one. The domain helps to
// decide: info@roth-bau.de is kept beside a.roth@roth-bau.de, while a service mailbox at a
// different domain is dropped. A recipient line overrules that, since the "Cc:" address shares the
// sender's domain and is still left out.
TEST(EmailRecognizerTest, AddressesThatAreNotTheContactsSecond)
{
    struct Case {
        QStringList lines;
        // Not necessarily the address that comes first in the lines: one inside a long sentence
        // gives way to an address standing alone further down.
        const char* first;
        const char* second;
    } cases[] = {
        // The same address twice, in another letter case.
        {{QStringLiteral("a.roth@roth-bau.de"), QStringLiteral("A.Roth@Roth-Bau.de")}, "a.roth@roth-bau.de", "-"},
        // Whom a mail went to.
        {{QStringLiteral("Von: A. Roth <a.roth@roth-bau.de>"), QStringLiteral("An: info@fenster-weber.de"),
          QStringLiteral("Cc: B. Lenz <b.lenz@roth-bau.de>")},
         "a.roth@roth-bau.de", "-"},
        // Another firm's service mailbox; one of the contact's own firm stays.
        {{QStringLiteral("E-Mail: eva.kern@example.de"), QStringLiteral("Fragen? service@teeladen-beispiel.de")},
         "eva.kern@example.de", "-"},
        {{QStringLiteral("a.roth@roth-bau.de"), QStringLiteral("info@roth-bau.de")}, "a.roth@roth-bau.de",
         "info@roth-bau.de"},
        // A colleague named in running text yields to the writer's own address ...
        {{QStringLiteral("In dringenden Fällen wenden Sie sich bitte an meine Kollegin (b.lenz@roth-bau.de) oder an "
                         "die Zentrale."),
          QStringLiteral("a.roth@roth-bau.de")},
         "a.roth@roth-bau.de", "-"},
        // ... and counts when the text gives no other.
        {{QStringLiteral("This form was submitted by (c.hale@example.co.uk) on Monday at ten in the morning.")},
         "c.hale@example.co.uk", "-"},
    };
    for (const Case& c : cases) {
        auto lines = std::make_shared<TextLines>();
        lines->setLines(c.lines);
        // A new step for each case, because the addresses found stay in its fields and would count
        // as already taken.
        EmailRecognizer step(nullptr);
        step.parse(*lines);
        EXPECT_EQ(show(step.firstEmail), QString::fromUtf8(c.first)) << c.lines.join(" / ").toStdString();
        EXPECT_EQ(show(step.secondEmail), QString::fromUtf8(c.second)) << c.lines.join(" / ").toStdString();
    }
}

TEST(EmailRecognizerTest, AddressForms)
{
    struct Case {
        const char* line;
        const char* address;
    } cases[] = {
        {"t.brandner@brandner-vogt.de", "t.brandner@brandner-vogt.de"},
        {"Mail:info@bäckerei-müller.de;", "info@bäckerei-müller.de"},
        {"\"Max\" <max+news@example.co.uk>", "max+news@example.co.uk"},
        {"info@EXAMPLE.DE", "info@EXAMPLE.DE"},
        {"www.example.de", "-"},
        {"max@localhost", "-"},
        {"foo@@bar.de", "-"},
    };
    for (const Case& c : cases) {
        EmailRecognizer step(nullptr);
        step.matchLine(QString::fromUtf8(c.line));
        EXPECT_EQ(show(step.firstEmail), QString::fromUtf8(c.address)) << c.line;
    }
}

TEST(EmailRecognizerTest, FormattersFindWhatTheStepFinds)
{
    // Has to come before the first format() call: the formatters are declared with the model, the
    // address search with the parser.
    ParserServiceProviders::install();
    AddressVO record;
    record.setFirst_Name("Jane");
    record.setLast_Name("Doe");
    struct Case {
        const char* value;
        // Expected from the formatter that adds no name: the address alone, stripped of labels,
        // "mailto:", brackets and any name already there.
        const char* bare;      // NoOperationEmail
        const char* withNames; // FirstnameLastnameEmailFormatter
    };
    const Case cases[] = {
        {"info@müller.de", "info@müller.de", "Jane Doe <info@müller.de>"},
        {"E-Mail: mailto:jane@example.com.", "jane@example.com", "Jane Doe <jane@example.com>"},
        {" Jane Doe <jane@example.com> ", "jane@example.com", "Jane Doe <jane@example.com>"},
        {"see website", "see website", "see website"},
    };
    const NoOperationEmail bare;
    const FirstnameLastnameEmailFormatter withNames;
    for (const Case& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(bare.format(value, record), QString::fromUtf8(c.bare)) << c.value;
        EXPECT_EQ(withNames.format(value, record), QString::fromUtf8(c.withNames)) << c.value;
    }
    // The search itself reports a blank text as null; handing back the input when nothing is found
    // is the formatters' doing.
    EXPECT_TRUE(EmailRecognizer::firstAddressIn("   ").isNull());
}

TEST(EmailRecognizerTest, CountryOfAddress)
{
    struct Case {
        const char* email;
        const char* country;
    } cases[] = {{"a@b.de", "DE"}, {"info@EXAMPLE.DE", "DE"}, {"a@b.com", "-"},
                 {"nodot", "-"},   {"a@b.", "-"},              {"", "-"}};
    for (const Case& c : cases)
        EXPECT_EQ(show(EmailRecognizer::countryOfEmail(QString::fromUtf8(c.email))), QString::fromUtf8(c.country))
            << c.email;
}

} // namespace
