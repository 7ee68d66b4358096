#include "addressparser/parser/JobTitleRecognizer.h"

#include "ParserTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using parsertest::show;

TEST(JobTitleRecognizerTest, OnlyNextToANameLine)
{
    struct Case {
        QStringList lines;
        std::vector<int> codes;
        const char* title;
        std::vector<int> after;
    } cases[] = {
        {{QStringLiteral("Hans Meier"), QStringLiteral("Geschäftsführer")}, {1, 0}, "Geschäftsführer", {1, 12}},
        {{QStringLiteral("Head of Sales"), QStringLiteral("Anna Roth")}, {0, 1}, "Head of Sales", {12, 1}},
        {{QStringLiteral("Hans Meier"), QStringLiteral("Muster GmbH"), QStringLiteral("Geschäftsführer")},
         {1, 0, 0}, "-", {1, 0, 0}},
        {{QStringLiteral("Hans Meier"), QStringLiteral("- Leiterin Einkauf, 2"), QStringLiteral("Anna Roth")},
         {1, 0, 1}, "Leiterin Einkauf", {1, 12, 1}},
        {{QStringLiteral("Senior Consultant"), QStringLiteral("Hans Meier"), QStringLiteral("Prokurist")},
         {0, 1, 0}, "Senior Consultant", {12, 1, 0}},
        {{QStringLiteral("Hans Meier"), QStringLiteral("Landsberger Straße 302")}, {1, 0}, "-", {1, 0}},
        // A role written on the name line: as its label or after the name.
        {{QStringLiteral("Inhaberin: Eva Kranz"), QStringLiteral("Hauptstr. 1")}, {1, 0}, "Inhaberin", {1, 0}},
        {{QStringLiteral("Inh. Eva Kranz"), QStringLiteral("Hauptstr. 1")}, {1, 0}, "Inh.", {1, 0}},
        {{QStringLiteral("Eva Kranz"), QStringLiteral("Hauptstr. 1")}, {1, 0}, "-", {1, 0}},
        {{QStringLiteral("Lars Ek | Inköpschef")}, {1}, "Inköpschef", {1}},
        {{QStringLiteral("Kontakt: Ana Ruiz, Directora Comercial")}, {1}, "Directora Comercial", {1}},
        {{QStringLiteral("Kontakt: Ana Ruiz")}, {1}, "-", {1}},
        // A role in two languages cut apart at its bar: the second line counts.
        {{QStringLiteral("Aroha Tipene"), QStringLiteral("Kaiwhakahaere"), QStringLiteral("General Manager")},
         {1, 0, 0}, "General Manager", {1, 0, 12}},
        // A line next to the name still wins over the name line itself.
        {{QStringLiteral("Vertreten durch: Jo Lind"), QStringLiteral("Prokurist")}, {1, 0}, "Prokurist", {1, 12}},
        // A department beside the name gives way to a role, stands in for
        // none, and in brackets on the name line is no role at all.
        {{QStringLiteral("Einkauf"), QStringLiteral("Frau Ute Sieg"), QStringLiteral("Leiterin Logistik")},
         {0, 1, 0}, "Leiterin Logistik", {0, 1, 12}},
        {{QStringLiteral("Jo Lind"), QStringLiteral("Vertrieb")}, {1, 0}, "Vertrieb", {1, 12}},
        {{QStringLiteral("Besteller: Herr Jo Lind (Einkauf), Tel. 0711 1234")}, {1}, "-", {1}},
        {{QStringLiteral("Jo Lind (Leiter Einkauf)")}, {1}, "Leiter Einkauf", {1}},
    };
    for (const Case& c : cases) {
        TextLines lines;
        lines.setLines(c.lines);
        for (size_t i = 0; i < c.codes.size(); ++i)
            lines.getLine(int(i))->setCode(c.codes[i]);
        JobTitleRecognizer step(nullptr);
        step.parse(lines);
        EXPECT_EQ(show(step.jobTitle), QString::fromUtf8(c.title)) << c.lines.join(" / ").toStdString();
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(lines.getLine(int(i))->getCode(), c.after[i]) << c.lines.join(" / ").toStdString() << " " << i;
    }
}

TEST(JobTitleRecognizerTest, TitleWords)
{
    JobTitleRecognizer step(nullptr);
    const char* titles[] = {"geschäftsführerin", "inhaber", "vorstand", "abteilungsleiter", "referentin",
                            "sachbearbeiter", "vertrieb", "ingenieur", "berater", "sales manager",
                            "managing director", "ceo", "cto & co-founder", "partner", "software engineer",
                            "assistant to the board", "rechtsanwalt", "steuerberaterin", "oberärztin",
                            "hebamme", "übersetzerin", "responsable grands comptes", "direttore tecnico",
                            "zaakvoerder", "försäljningschef", "kierownik ds. sprzedaży", "teamleitung",
                            // Hungarian, Turkish, Czech and Slovak, Portuguese
                            "ügyvezető igazgató", "értékesítési vezető", "genel müdür", "satış müdürü",
                            "obchodní ředitel", "konateľ", "jednatelka", "gestora de projetos",
                            "engenheira civil", "sócio-gerente",
                            // Catalan
                            "enginyer agrònom", "gerent", "cap de vendes", "tècnica de projectes"};
    // The shipped fragments are searched a few at once.
    ASSERT_LT(JobTitleRecognizer::joinedTitlePatterns().size(), JobTitleRecognizer::titlePatterns().size() / 4);
    for (const char* t : titles) {
        EXPECT_TRUE(step.containsJobTitle(QString::fromUtf8(t))) << t;
        EXPECT_TRUE(JobTitleRecognizer::isJobTitleText(QString::fromUtf8(t))) << t;
    }
    const char* others[] = {"hans meier", "muster gmbh", "hauptstraße 5", "meier & partner"};
    for (const char* t : others) {
        EXPECT_FALSE(step.containsJobTitle(QString::fromUtf8(t))) << t;
        EXPECT_FALSE(JobTitleRecognizer::isJobTitleText(QString::fromUtf8(t))) << t;
    }
    EXPECT_TRUE(step.setJobTitleOnce(QStringLiteral("CEO")));
    EXPECT_FALSE(step.setJobTitleOnce(QStringLiteral("CFO")));
}

} // namespace

TEST(JobTitleRecognizerTest, FemaleFormsOfGermanRoles)
{
    for (const char* title : {"Leiterin Kinderskischule", "Tierärztin FVH", "Geschäftsführerin", "Rechtsanwältin"})
        EXPECT_TRUE(JobTitleRecognizer::isFemaleRole(QString::fromUtf8(title))) << title;
    for (const char* title : {"Leiter Einkauf", "Marketing", "Termin", "", "Sales Manager"})
        EXPECT_FALSE(JobTitleRecognizer::isFemaleRole(QString::fromUtf8(title))) << title;
}

TEST(JobTitleRecognizerTest, EmployerAfterACommaIsCut)
{
    EXPECT_EQ(JobTitleRecognizer::withoutCompany(QStringLiteral("Chief Medical Officer, Lakeview Health Partners")),
              QStringLiteral("Chief Medical Officer"));
    EXPECT_EQ(JobTitleRecognizer::withoutCompany(QStringLiteral("VP, Partnerships")), QStringLiteral("VP, Partnerships"));
    EXPECT_FALSE(JobTitleRecognizer::mayBeTitleLine(QStringLiteral("sales@example.com")));
    EXPECT_FALSE(JobTitleRecognizer::mayBeTitleLine(QStringLiteral("Geschäftsführer: Klaus Berger")));
    EXPECT_TRUE(JobTitleRecognizer::mayBeTitleLine(QStringLiteral("Head of Sales")));

    // The step keeps the employer it cut off the role's line.
    TextLines lines;
    lines.setLines({QStringLiteral("Ada Lee"), QStringLiteral("Chief Medical Officer, Lakeview Health Partners")});
    lines.getLine(0)->setCode(ClassifiedLine::Name);
    JobTitleRecognizer step(nullptr);
    step.parse(lines);
    EXPECT_EQ(step.jobTitle, QStringLiteral("Chief Medical Officer"));
    EXPECT_EQ(step.employer, QStringLiteral("Lakeview Health Partners"));
}

TEST(JobTitleRecognizerTest, YesNoFragmentsDropOnlyWhatCannotDecide)
{
    const struct {
        const char* fragment;
        const char* yesNo;
    } cases[] = {
        // letters before the title after a word start: the title alone
        {"(?<![\\p{L}])(?:\\p{L}+)?chef(?:in)?(?![\\p{L}])|x", "chef(?:in)?(?![\\p{L}])|x"},
        // a word and a blank before it: the title after a word start
        {"(?<![\\p{L}])(?:\\p{L}+[ ])?(?:a|b)(?![\\p{L}])", "(?<![\\p{L}])(?:a|b)(?![\\p{L}])"},
        // at least one letter: a letter right before the title
        {"(?<![\\p{L}])\\p{L}+ologist", "(?<=\\p{L})ologist"},
        // inside a group of words: those alternatives move out of it
        {"(?<![\\p{L}])(?:vd|(?:\\p{L}+)?sjef|selger)(?![\\p{L}])",
         "sjef(?![\\p{L}])|(?<![\\p{L}])(?:vd|selger)(?![\\p{L}])"},
        // kept: a quantifier bound to the part, nothing after it, other openings,
        // a bar inside a class or escaped, a group that closes before the end
        {"(?<![\\p{L}])(?:\\p{L}+)?+chef", "(?<![\\p{L}])(?:\\p{L}+)?+chef"},
        {"(?<![\\p{L}])\\p{L}+", "(?<![\\p{L}])\\p{L}+"},
        {"(?<![\\p{L}\\p{N}])(?:\\p{L}+)?chef", "(?<![\\p{L}\\p{N}])(?:\\p{L}+)?chef"},
        {"[|](?:\\p{L}+)?a\\|b", "[|](?:\\p{L}+)?a\\|b"},
        {"(?<![\\p{L}])(?:a|(?:\\p{L}+)?b)c(?![\\p{L}])", "(?<![\\p{L}])(?:a|(?:\\p{L}+)?b)c(?![\\p{L}])"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JobTitleRecognizer::yesNoFragment(QString::fromUtf8(c.fragment)), QString::fromUtf8(c.yesNo))
            << c.fragment;

    // The joined search answers as the single expressions do, on texts that
    // meet the rewritten parts of the shipped table.
    const struct {
        const char* text;
        bool title;
    } texts[] = {{"vertriebsleiter", true}, {"teamleitung nord", true}, {"küchenchef", true},
                 {"obchodní ředitel", true}, {"ředitelka", true}, {"salgssjef", true}, {"sjefen", false},
                 {"marine biologist", true}, {"ologist", false}, {"ügyvezető igazgató", true},
                 {"értékesítési vezetője", true}, {"salgsdirektør", true}, {"hans meier", false},
                 {"leiterwagen", false}, {"chefsache", false}, {"directeur", true}, {"le directeur", true},
                 {"xdirecteur", false}, {"ägare", true}, {"xägare", false}, {"avocate", true}};
    for (const auto& t : texts) {
        const QString text = QString::fromUtf8(t.text);
        bool single = false;
        for (const auto& pattern : JobTitleRecognizer::titlePatterns())
            single = single || pattern->find(text);
        EXPECT_EQ(single, t.title) << t.text;
        EXPECT_EQ(JobTitleRecognizer::isJobTitleText(text), t.title) << t.text;
    }
}

TEST(JobTitleRecognizerTest, AlternativesShareTheirFirstLetter)
{
    const struct {
        std::vector<const char*> alternatives;
        const char* shared;
    } cases[] = {
        // one letter opens three alternatives, one of them after a word
        // start; two rests end at a word end; "^" and "x" stand apart
        {{"chef(?:in)?", "coach(?![\\p{L}])", "(?<![\\p{L}])cap[ ]de", "^partner", "x"},
         "c(?:hef(?:in)?|(?:oach)(?![\\p{L}])|(?<![\\p{L}]c)(?:ap[ ]de))|x(?:)|^partner"},
        // a group of words between word ends, one of them opening with an escape
        {{"(?<![\\p{L}])(?:vd|\\x{00E4}gare|selger)(?![\\p{L}])"},
         "v(?:(?<![\\p{L}]v)(?:(?:d)(?![\\p{L}])))|\\x{00E4}(?:(?<![\\p{L}]\\x{00E4})(?:(?:gare)(?![\\p{L}])))|"
         "s(?:(?<![\\p{L}]s)(?:(?:elger)(?![\\p{L}])))"},
        // a first letter a quantifier binds, an escaped bracket: kept as they are
        {{"s?ales", "\\(?x"}, "s?ales|\\(?x"},
    };
    for (const auto& c : cases) {
        QStringList alternatives;
        for (const char* a : c.alternatives)
            alternatives += QString::fromUtf8(a);
        EXPECT_EQ(JobTitleRecognizer::byFirstLetter(alternatives), QString::fromUtf8(c.shared)) << c.alternatives.front();
    }
}
