#include "addressparser/parser/CompanyRecognizer.h"

#include <gtest/gtest.h>

namespace {

QString show(const QString& s)
{
    return s.isNull() ? QStringLiteral("-") : s;
}

struct StepRun {
    std::shared_ptr<CompanyRecognizer> step;
    std::shared_ptr<TextLines> lines;
};

StepRun run(const CompanyPassMode& mode, const QStringList& texts, const std::vector<int>& codes = {},
           bool oneLine = false)
{
    StepRun r{std::make_shared<CompanyRecognizer>(nullptr), std::make_shared<TextLines>()};
    r.lines->setLines(texts);
    for (size_t i = 0; i < codes.size(); ++i)
        r.lines->getLine(int(i))->setCode(codes[i]);
    r.step->setPassMode(mode);
    r.step->setOneLineInput(oneLine);
    r.step->parse(*r.lines);
    return r;
}

TEST(CompanyRecognizerTest, AcceptanceTest)
{
    struct Case {
        const char* text;
        bool accepted;
        const char* company;
    } cases[] = {
        {"www.beispiel.de", false, "-"},
        {"WWW.BEISPIEL.DE", false, "-"},
        {"Muster AG, info@muster.de", false, "-"},
        {"Muster <GmbH>", false, "-"},
        {"Muster {AG}", false, "-"},
        {"Muster [AG]", false, "-"},
        {"Hauptstraße 5", false, "-"},
        {"Firma: Muster AG", true, "Muster AG"},
        {"Fa. Muster GmbH", true, "Muster GmbH"},
        {"c/o Muster GmbH", true, "Muster GmbH"},
        {"ANSCHRIFT: Muster GmbH", true, "Muster GmbH"},
        {"adresse:", false, "-"},
        {"Muster GmbH", true, "Muster GmbH"},
        // Address headings and fair-catalogue labels are cut; a label alone is no company.
        {"Lieferanschrift: Muster GmbH", true, "Muster GmbH"},
        {"Exhibitor: Harbor Tools Inc.", true, "Harbor Tools Inc."},
        {"Aussteller / Exhibitor: Muster AG", true, "Muster AG"},
        {"Ship to:", false, "-"},
        {"Rechnungsadresse", false, "-"},
        // A greeting line is never the company; a company named like one stays.
        {"Liebe Grüße aus Kiel", false, "-"},
        {"Kind regards,", false, "-"},
        {"Best Logistik GmbH", true, "Best Logistik GmbH"},
        // A house number opens a street line; digits before a legal form or
        // a company word still open a firm's name.
        {"1014 17th Ave S", false, "-"},
        {"3 Kings Bakery Ltd", true, "3 Kings Bakery Ltd"},
        {"24 Seven Logistik", true, "24 Seven Logistik"},
        // A statement of the share capital names only the legal form.
        {"SARL d'architecture au capital de 5 000 €", false, "-"},
        {"Muster GmbH mit einem Stammkapital von 25.000 €", false, "-"},
        // Address parts: unit, suite, building and floor lines, estates and parks.
        {"Unit 12, Kingsway Business Park", false, "-"},
        {"Suite 400", false, "-"},
        {"Gebäude C", false, "-"},
        {"3rd Floor, West Wing", false, "-"},
        {"Ashfield Industrial Estate", false, "-"},
        {"Gewerbegebiet Süd", false, "-"},
        {"Haus B Verlag GmbH", true, "Haus B Verlag GmbH"},
        {"Top Consulting GmbH", true, "Top Consulting GmbH"},
        // An empty form field and the subject line of a form or order mail.
        {"Company: (none)", false, "-"},
        {"Firma: -", false, "-"},
        {"Auftragsbestätigung", false, "-"},
        {"Neue Kontaktanfrage über die Website", false, "-"},
        {"Web form submission", false, "-"},
        {"Organisation: Stadtteilinitiative Nord", true, "Stadtteilinitiative Nord"},
        // A country alone and a street led by its number are address lines;
        // a legal form still makes a company of a line that names either.
        {"Portugal", false, "-"},
        {"Republic of Korea", false, "-"},
        {"1 Queen St", false, "-"},
        {"12 Harbour Road", false, "-"},
        {"Portugal Telecom SA", true, "Portugal Telecom SA"},
        {"1 Queen Street Ltd", true, "1 Queen Street Ltd"},
    };
    for (const Case& c : cases) {
        CompanyRecognizer step(nullptr);
        EXPECT_EQ(step.acceptCompanyLine(QString::fromUtf8(c.text)), c.accepted) << c.text;
        EXPECT_EQ(show(step.company), QString::fromUtf8(c.company)) << c.text;
    }
    CompanyRecognizer once(nullptr);
    EXPECT_TRUE(once.acceptCompanyLine(QStringLiteral("Muster GmbH")));
    EXPECT_FALSE(once.acceptCompanyLine(QStringLiteral("Beispiel AG")));
}

TEST(CompanyRecognizerTest, LegalForms)
{
    const char* companies[] = {
        "Muster Bau GmbH & Co. KG", "ACME Ltd.", "Beispiel UG (haftungsbeschränkt)", "Muster gGmbH",
        "Holzhandel Muster e.K.", "Sportverein Musterstadt e.V.", "Volksbank Musterland eG", "Muster Ges.m.b.H.",
        "Muster & Partner PartG mbB", "Muster KGaA", "Muster OHG", "Muster OG", "Dupont Sàrl", "Rossi Sagl",
        "Rossi S.p.A.", "Bianchi S.r.l.", "García S.L.", "Dupont S.A.", "Jansen B.V.", "Peeters N.V.",
        "Nordisk A/S", "Hansen ApS", "Hansen AS", "Svensson AB", "Virtanen Oy", "Kowalski Sp. z o.o.",
        "Novák s.r.o.", "Widget Inc.", "Acme Corp.", "Acme LLC", "Acme PLC", "Acme LLP", "Muster SE",
        "Acme Limited", "Acme Pty Ltd", "Jovanović d.o.o.", "Szabó Kft.", "Acme (Pvt) Ltd", "Lim Sdn Bhd",
        "Acme W.L.L.", "Bianco Cía. Ltda."};
    for (const char* text : companies) {
        const StepRun r = run(CompanyPassMode::BY_PATTERN, {QStringLiteral("Hans Meier"), QString::fromUtf8(text)});
        EXPECT_EQ(r.lines->getLine(1)->getCode(), 2) << text;
        EXPECT_EQ(r.step->company, QString::fromUtf8(text)) << text;
    }
    // The legal form ends the name: a person, role or stand after a separator is cut.
    const struct {
        const char* line;
        const char* company;
    } cuts[] = {
        {"Nordlicht Design GmbH, Herr Ole Jansen", "Nordlicht Design GmbH"},
        {"Rechnungsanschrift: Nordlicht Design GmbH, Frau Ines Kahl", "Nordlicht Design GmbH"},
        {"Harbor Tools Inc. – Head of Sales", "Harbor Tools Inc."},
        {"Dupont SAS - Hall 4, Stand B7", "Dupont SAS"},
        {"Muster Bau GmbH & Co. KG", "Muster Bau GmbH & Co. KG"},
        {"Miller & Sons Co.", "Miller & Sons Co."},
        {"Muster GmbH-Zentrale", "Muster GmbH-Zentrale"},
        // A column gap or a registration number's label ends the name too.
        {"Kookaburra Tiles Pty Ltd  ABN 51 824 753 556", "Kookaburra Tiles Pty Ltd"},
        {"Kookaburra Tiles Pty Ltd ACN 824 753 556", "Kookaburra Tiles Pty Ltd"},
        {"Lind AG UID CHE-123.456.789", "Lind AG"},
    };
    for (const auto& c : cuts) {
        const StepRun r = run(CompanyPassMode::BY_PATTERN, {QString::fromUtf8(c.line)});
        EXPECT_EQ(r.step->company, QString::fromUtf8(c.company)) << c.line;
    }
    const char* others[] = {"Hans Meier", "Such as this", "Ab sofort geöffnet", "Tagesordnung", "Agenda",
                            "Sagen Sie es weiter"};
    for (const char* text : others)
        EXPECT_TRUE(run(CompanyPassMode::BY_PATTERN, {QString::fromUtf8(text)}).step->company.isNull()) << text;
}

TEST(CompanyRecognizerTest, HintWords)
{
    const char* companies[] = {"Schreinerei Holzwurm", "Müller Holzbau", "Hotel zur Post", "Zahnarztpraxis Dr. Roth",
                               "Verlag Muster & Söhne", "Stadtsparkasse Musterstadt", "Muster Consulting",
                               "Universität Musterstadt", "Meier & Partner", "Digitaldruck Schulz",
                               "Institut für Musterkunde", "Kanzlei Roth", "Kellerei Weinberg", "Nord Logistics",
                               "Galerie Blau", "Reisebüro Sonne", "Eriksson Arkitekter", "Muster Trading"};
    for (const char* text : companies) {
        const StepRun r = run(CompanyPassMode::BY_HINTS, {QString::fromUtf8(text)});
        EXPECT_EQ(r.lines->getLine(0)->getCode(), 2) << text;
    }
    const char* others[] = {"Thomas Baumann", "Petra Druckenbrod", "Sitz der Gesellschaft: München",
                            "Leiter Vertrieb", "www.hotel-beispiel.de"};
    for (const char* text : others)
        EXPECT_EQ(run(CompanyPassMode::BY_HINTS, {QString::fromUtf8(text)}).lines->getLine(0)->getCode(), 0) << text;
}

TEST(CompanyRecognizerTest, TwoFamilyNamesJoinedNameAFirm)
{
    for (const char* text : {"BAUER & KLEIN", "Huber + Lang", "Wendt und Söhnlein"})
        EXPECT_TRUE(CompanyRecognizer::isPartnershipName(QString::fromUtf8(text))) << text;
    // Two first names are a couple; roles, trades and page headings joined
    // the same way are none.
    for (const char* text :
         {"Anna & Tom", "Hans und Inge", "Bergführer & Skilehrer", "Kontakt & Anfahrt", "Bauer & Klein GmbH & Co"})
        EXPECT_FALSE(CompanyRecognizer::isPartnershipName(QString::fromUtf8(text))) << text;
    const StepRun hinted = run(CompanyPassMode::BY_HINTS, {QStringLiteral("BAUER & KLEIN"), QStringLiteral("Jan Bauer")},
                               {0, 1});
    EXPECT_EQ(hinted.step->company, QStringLiteral("BAUER & KLEIN"));
}

TEST(CompanyRecognizerTest, PositionPass)
{
    // Above a street line: taken. Above a still undefined line: not considered.
    const StepRun street = run(CompanyPassMode::BY_POSITION,
                           {QStringLiteral("Meier Holzwaren"), QStringLiteral("Hauptstraße 5")}, {0, 4});
    EXPECT_EQ(street.lines->getLine(0)->getCode(), 2);
    EXPECT_EQ(street.step->company, QStringLiteral("Meier Holzwaren"));

    const StepRun undefinedBelow = run(CompanyPassMode::BY_POSITION,
                                   {QStringLiteral("Meier Holzwaren"), QStringLiteral("irgendwas")}, {0, 0});
    EXPECT_EQ(undefinedBelow.lines->getLine(0)->getCode(), 0);

    // The first qualifying line wins; a refused line does not stop the walk.
    const StepRun two = run(CompanyPassMode::BY_POSITION,
                        {QStringLiteral("Tel 0301234"), QStringLiteral("Hans Meier"), QStringLiteral("Alpha Werke"),
                         QStringLiteral("Hauptstraße 5"), QStringLiteral("Beta Werke"), QStringLiteral("12345 Ort")},
                        {0, 1, 0, 4, 0, 5});
    EXPECT_EQ(two.lines->getLine(0)->getCode(), 0);
    EXPECT_EQ(two.lines->getLine(2)->getCode(), 2);
    EXPECT_EQ(two.lines->getLine(4)->getCode(), 0);

    // The first name a mail is signed with, and a line repeating the contact's
    // name, are no company; a company word beside the name is.
    const StepRun signOff = run(CompanyPassMode::BY_POSITION,
                            {QStringLiteral("Viele Grüße"), QStringLiteral("Jonas"), QStringLiteral("Jonas Albrecht"),
                             QStringLiteral("Hauptstraße 5")},
                            {0, 0, 1, 4});
    EXPECT_TRUE(signOff.step->company.isNull());
    const StepRun repeated = run(CompanyPassMode::BY_POSITION,
                             {QStringLiteral("Kunde: Brandt, Lea"), QStringLiteral("Lea Brandt"),
                              QStringLiteral("Am Hafen 3")},
                             {1, 0, 4});
    EXPECT_TRUE(repeated.step->company.isNull());
    const StepRun beside = run(CompanyPassMode::BY_POSITION,
                           {QStringLiteral("Hans Meier"), QStringLiteral("Meier Holzwaren"), QStringLiteral("Am Hafen 3")},
                           {1, 0, 4});
    EXPECT_EQ(beside.step->company, QStringLiteral("Meier Holzwaren"));
    const StepRun aboveStreet = run(CompanyPassMode::BY_POSITION, {QStringLiteral("Otto"), QStringLiteral("Am Hafen 3")},
                                {0, 4});
    EXPECT_EQ(aboveStreet.step->company, QStringLiteral("Otto"));
    // Cut from one line at its commas, a lone word above the town is a
    // district; a town's quarter named by its type word never is a company.
    const StepRun district = run(CompanyPassMode::BY_POSITION, {QStringLiteral("Coyoacán"), QStringLiteral("04000 Ciudad")},
                                 {0, 5}, true);
    EXPECT_TRUE(district.step->company.isNull());
    const StepRun quarter = run(CompanyPassMode::BY_POSITION,
                                {QStringLiteral("Barrio San Telmo"), QStringLiteral("C1065 Buenos Aires")}, {0, 5});
    EXPECT_TRUE(quarter.step->company.isNull());
    EXPECT_FALSE(CompanyRecognizer::isPlaceLine(QStringLiteral("Colonia Verde GmbH")));

    // A mode that is none of the three does nothing.
    auto step = std::make_shared<CompanyRecognizer>(nullptr);
    TextLines lines;
    lines.setLines({QStringLiteral("Muster GmbH")});
    step->setPassMode(7);
    step->parse(lines);
    EXPECT_EQ(lines.getLine(0)->getCode(), 0);
}

} // namespace

TEST(CompanyRecognizerTextTest, OrderItemsAndAttentionLinesAreNoCompany)
{
    for (const char* line : {"Espresso Napoli 1 kg", "Versand 4,90 €", "t.a.v. Marloes Visser", "z. Hd. Frau Berg",
                             "Attn: Accounts Payable"})
        EXPECT_TRUE(CompanyRecognizer::namesGoodsOrPerson(QString::fromUtf8(line))) << line;
    for (const char* line : {"Muster GmbH", "Kaffee 1 kg GmbH", "3M Deutschland", "Studio 54"})
        EXPECT_FALSE(CompanyRecognizer::namesGoodsOrPerson(QString::fromUtf8(line))) << line;
    for (const char* line : {"Impressum", "Contact us", "Mentions légales:"})
        EXPECT_TRUE(CompanyRecognizer::isHeading(QString::fromUtf8(line))) << line;
}
