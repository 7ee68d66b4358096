/*
 * Checks how commercial register numbers, courts and VAT numbers are found in address text and
 * brought to one written form. Table tests run one text per case, while the multi-line tests also
 * look at the codes the recognizers leave on the lines. Both recognizers work on a shared
 * TextLines object, so one test runs them in sequence on the same lines to show that the mark of
 * the first does not stop the second. The comparator for court names and the clean-up of court
 * prefixes are tested on their own.
 */
#include "addressparser/parser/CommercialRegisterRecognizer.h"
#include "addressparser/parser/CourtNameComparator.h"
#include "addressparser/parser/TextLines.h"
#include "addressparser/parser/VatIdRecognizer.h"

#include <gtest/gtest.h>

namespace {

struct RegisterCase {
    const char* text;
    const char* number; // nullptr: no register number
    const char* court;  // nullptr: no court
};

// The lines belong to the caller, who can read the codes set on them once the entry is returned.
// Each call sets new texts and uses a new recognizer, so one TextLines object can serve several
// calls.
CommercialRegisterEntry recognize(const QStringList& texts, TextLines& lines)
{
    lines.setLines(texts);
    CommercialRegisterRecognizer step(nullptr);
    step.parse(lines);
    return step.entry;
}

// Qt's == treats a null and an empty QString as equal, so a test that must tell them apart calls
// isNull() instead.
QString orNull(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

TEST(CommercialRegisterRecognizer, FindsTypeNumberAndCourtOnOneLine)
{
    // Spelling is normalised: "HR B 4711" gives "HRB 4711" and "GNR 123" gives "GnR 123". One
    // digit is too short for a number ("HRB 7"), two are enough ("hr a 99"). A word after
    // "Amtsgericht" is not accepted blindly: "Rathaus" yields no court, and "Berlin
    // Charlottenburg" yields the more exact "Charlottenburg".
    const RegisterCase cases[] = {
        {"Amtsgericht Hamburg HRB 12345", "HRB 12345", "Hamburg"},
        {"HR B 4711, AG Bonn", "HRB 4711", "Bonn"},
        {"GNR 123", "GnR 123", nullptr},
        {"hr a 99", "HRA 99", nullptr},
        {"HRB12345", "HRB 12345", nullptr},
        {"HRB 7", nullptr, nullptr},
        // A type is a word of its own: "Apr", "Prosta" or "Prinzipalmarkt" hold none.
        {"Gegründet Apr 2008", nullptr, nullptr},
        {"ul. Prosta 36", nullptr, nullptr},
        {"Prinzipalmarkt 37 | Partnerschaftsregister AG Essen PR 3921", "PR 3921", "Essen"},
        // A number in groups keeps all its groups; a ZIP after it stays out.
        {"Registergericht München HRB 104 388", "HRB 104388", "München"},
        {"HRB 12345 80331 München", "HRB 12345", nullptr},
        {"Amtsgericht Berlin Charlottenburg HRB 9876", "HRB 9876", "Charlottenburg"},
        {"Amtsgericht Rathaus HRB 55", "HRB 55", nullptr},
        {"Firmenbuch: FN 284017 m, Landesgericht Linz", "FN 284017 m", "Linz"},
        {"Handelsregister-Nr.: CH-270.3.012.345-6", "CH-270.3.012.345-6", nullptr},
    };
    for (const RegisterCase& c : cases) {
        TextLines lines;
        const CommercialRegisterEntry e = recognize({QString::fromUtf8(c.text)}, lines);
        EXPECT_EQ(e.getRegisterNumber(), orNull(c.number)) << c.text;
        EXPECT_EQ(e.getCourt(), orNull(c.court)) << c.text;
        // The line is marked as soon as a number is found, with or without a court: "GNR 123" has
        // none and still gets the Court code.
        EXPECT_EQ(lines.getLine(0)->getCode(), c.number ? ClassifiedLine::Court : ClassifiedLine::Undefined) << c.text;
    }
}

TEST(CommercialRegisterRecognizer, FindsOtherCountriesNumbersWhateverTheCaseOfTheirKeyword)
{
    // Digit groups keep their spaces here, as in "740 728 886", whereas "HRB 104 388" is joined.
    // Some keywords are replaced by a fixed prefix, so "firmenbuchnummer: 284017 m" becomes "FN
    // 284017 m"; others vanish, as in "Registrikood 14872315". "RPM Liège" shows that a court can
    // be found without a number.
    const RegisterCase cases[] = {
        {"FL-0002.548.327-9", "FL-0002.548.327-9", nullptr},
        {"R.C.S. Luxembourg B 214 873", "B 214 873", nullptr},
        {"r.c.s. LUXEMBOURG B 214873", "B 214873", nullptr},
        {"Trade register number: B 251437", "B 251437", nullptr},
        {"RCS Brest 740 728 886", "740 728 886", "Brest"},
        {"KRS: 0000481726", "KRS 0000481726", nullptr},
        {"ODDÍL C, VLOŽKA 61538", "C 61538", nullptr},
        {"Registrikood 14872315", "14872315", nullptr},
        // the long s is an "s" to a search that ignores case
        {"REGI\u017fTRIKOOD 14872315", "14872315", nullptr},
        {"Hoja BI-68420", "BI-68420", nullptr},
        {"firmenbuchnummer: 284017 m", "FN 284017 m", nullptr},
        {"RPM Liège", nullptr, "Liège"},
        {"rpm Liège 2019", nullptr, nullptr},
    };
    for (const RegisterCase& c : cases) {
        TextLines lines;
        const CommercialRegisterEntry e = recognize({QString::fromUtf8(c.text)}, lines);
        EXPECT_EQ(e.getRegisterNumber(), orNull(c.number)) << c.text;
        EXPECT_EQ(e.getCourt(), orNull(c.court)) << c.text;
    }
}

TEST(CommercialRegisterRecognizer, RegionOfAKnownCourt)
{
    TextLines lines;
    EXPECT_EQ(recognize({"Amtsgericht Hamburg HRB 12345"}, lines).getRegion(), "02");
    EXPECT_EQ(recognize({"Amtsgericht Berlin Charlottenburg HRB 9876"}, lines).getRegion(), "11");
}

TEST(CommercialRegisterRecognizer, CourtFromALaterLine)
{
    TextLines lines;
    const CommercialRegisterEntry e =
        recognize({"Muster GmbH", "HRB 12345", "Telefon 040 1234", "Sitz der Gesellschaft: Hamburg"}, lines);
    EXPECT_EQ(e.getRegisterNumber(), "HRB 12345");
    EXPECT_EQ(e.getCourt(), "Hamburg");
    EXPECT_EQ(lines.getLine(1)->getCode(), ClassifiedLine::Court);
    EXPECT_EQ(lines.getLine(2)->getCode(), ClassifiedLine::Undefined);
    EXPECT_EQ(lines.getLine(3)->getCode(), ClassifiedLine::Court);
}

TEST(CommercialRegisterRecognizer, AustrianCourtFromALaterLine)
{
    TextLines lines;
    const CommercialRegisterEntry e =
        recognize({"Firmenbuchnummer: 401556 t", "UID: ATU69551207", "Firmenbuchgericht: Handelsgericht Wien"}, lines);
    EXPECT_EQ(e.getRegisterNumber(), "FN 401556 t");
    EXPECT_EQ(e.getCourt(), "Wien");
    // This court is recognised but has no region, so a caller must expect a null region even when
    // a court is set.
    EXPECT_TRUE(e.getRegion().isNull());
    EXPECT_EQ(lines.getLine(2)->getCode(), ClassifiedLine::Court);
}

TEST(CommercialRegisterRecognizer, ReadsTheLineTheVatStepMarked)
{
    TextLines lines;
    lines.setLines({QStringLiteral("USt-IdNr. DE123456789 · HRB 12345 · Amtsgericht München")});
    VatIdRecognizer vat(nullptr);
    vat.parse(lines);
    // The VAT step has to succeed first, or the line would not carry the foreign mark this test is
    // about. The register step then reads the line all the same and leaves the VatNumber code in
    // place.
    ASSERT_EQ(vat.result, "DE123456789");
    CommercialRegisterRecognizer reg(nullptr);
    reg.parse(lines);
    EXPECT_EQ(reg.entry.getRegisterNumber(), "HRB 12345");
    EXPECT_EQ(reg.entry.getCourt(), "München");
    EXPECT_EQ(lines.getLine(0)->getCode(), ClassifiedLine::VatNumber);
}

TEST(CommercialRegisterEntry, CourtLosesItsCourtPrefixes)
{
    CommercialRegisterEntry e;
    // Prefixes are removed one after another, so "AG Amtsgericht Köln" loses both. A prefix with
    // no name behind it, or mere blanks, leaves no court.
    const std::pair<const char*, const char*> cases[] = {
        {"AG Hamburg", "Hamburg"}, {"Amtsgericht Hamburg", "Hamburg"}, {"AG Amtsgericht Köln", "Köln"}, {"AG", nullptr}, {"  ", nullptr}};
    for (const auto& [in, out] : cases) {
        e.setCourt(QString::fromUtf8(in));
        EXPECT_EQ(e.getCourt(), orNull(out)) << in;
    }
    // This relies on the order of the table: the same entry is used throughout, and its last case
    // leaves the court empty. Missing parts are printed as "null".
    EXPECT_EQ(e.toString(), "null null null");
}

TEST(CourtNameComparator, LongerNamesFirst)
{
    // Length decides before the alphabet, which would put "Berlin" first. Names of equal length,
    // such as "Aalen" and "Essen", fall back to alphabetical order.
    EXPECT_LT(CourtNameComparator::compare("Berlin-Charlottenburg", "Berlin"), 0);
    EXPECT_GT(CourtNameComparator::compare("Bonn", "Aalen"), 0);
    EXPECT_LT(CourtNameComparator::compare("Aalen", "Essen"), 0);
    EXPECT_EQ(CourtNameComparator::compare("Bonn", "Bonn"), 0);
    EXPECT_TRUE(CommercialRegisterRecognizer::isCourtTown("Mainz"));
    // Only the whole name counts; beginning with a court town is not enough.
    EXPECT_FALSE(CommercialRegisterRecognizer::isCourtTown("Mainz-Kastel"));
}

TEST(VatIdRecognizer, NormalisesTheFirstNumberOfALine)
{
    // A label can supply the country: "NIP: 583-312-44-87" becomes "PL5833124487". Other labels
    // give the bare number, as "MWST-Nr. 54321" does. A country prefix must not continue a word,
    // so the DE in "MODE" is ignored. A slash may stand before a label ("Steuer/NIP") but not
    // before a country prefix ("Registro/BE"), where a colon and a space are accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"USt-IdNr.: DE 123 456 789", "DE123456789"},
        {"ATU 12345678", "ATU12345678"},
        {"ATU 1234", nullptr},
        {"de123456789", "DE123456789"},
        {"MODE 12345678", nullptr},
        {"DE 1234567890123", nullptr},
        {"DE 1234.5678", "DE12345678"},
        {"GB 123 4567 89", "GB123456789"},
        {"EL 123456789", "EL123456789"},
        {"UID: CHE-114.382.907 MWST", "CHE114382907"},
        {"P.IVA 09876541007", "IT09876541007"},
        {"NIF/CIF: A46123458", "ESA46123458"},
        {"NIP: 583-312-44-87", "PL5833124487"},
        {"Org.nr. 918 204 553 MVA", "NO918204553MVA"},
        {"Tel. 089 12345678", nullptr},
        // prefixes and labels after a slash, a colon or a line break
        {"Steuer/NIP 583-312-44-87", "PL5833124487"},
        {"Kontakt\nde 123456789", "DE123456789"},
        {"x:fr 12 345678901", "FR12345678901"},
        {"Adószám: 12345678-2-41", "HU12345678"},
        {"VAT TRN: 100123456789012", "100123456789012"},
        {"MWST-Nr. 54321", "54321"},
        {"Registro: BE 0123.456.789", "BE0123456789"},
        {"Registro/BE 0123.456.789", nullptr},
        {"XDE 123456789", nullptr},
    };
    // The text is put in upper case before the call, so the lower-case rows pass through this
    // conversion and do not show that recognizeVatId ignores case by itself.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(VatIdRecognizer::recognizeVatId(QString::fromUtf8(in).toUpper()), orNull(out)) << in;
}

TEST(VatIdRecognizer, KeepsTheFirstNumberAndMarksOnlyItsLine)
{
    TextLines lines;
    lines.setLines({"Muster GmbH", "USt-IdNr. DE 123 456 789", "VAT GB 123 4567 89"});
    VatIdRecognizer step(nullptr);
    step.parse(lines);
    EXPECT_EQ(step.result, "DE123456789");
    EXPECT_EQ(lines.getLine(0)->getCode(), ClassifiedLine::Undefined);
    EXPECT_EQ(lines.getLine(1)->getCode(), ClassifiedLine::VatNumber);
    EXPECT_EQ(lines.getLine(2)->getCode(), ClassifiedLine::Undefined);
    // A result is already there, so the new value is turned down and the call returns false.
    EXPECT_FALSE(step.setResultIfAbsent("X"));
    EXPECT_EQ(VatIdRecognizer::vatTableValue(" AT "), "AT0");
    EXPECT_TRUE(VatIdRecognizer::vatTableValue("XX").isNull());
}

} // namespace
