#include "addressparser/parser/AddressLineSplitter.h"
#include "addressparser/parser/OneLineAddressCutter.h"
#include "addressparser/parser/InputPartSplitter.h"
#include "addressparser/parser/ForeignLineFilter.h"
#include "addressparser/parser/LevelMultiMap.h"
#include "addressparser/parser/OrderSectionFilter.h"
#include "addressparser/parser/PartSeparatorSplitter.h"
#include "util/PreferenceStore.h"

#include "ParserTestSupport.h"

#include <gtest/gtest.h>

namespace {

QStringList splitWith(const QString& text, const QString& separator, bool flat = false)
{
    PreferenceStore store;
    if (!separator.isNull())
        store.setValue(QStringLiteral("parser.part_separator"), separator);
    store.setValue(QStringLiteral("parser.flat_table"), flat);
    return InputPartSplitter::split(text, &store);
}

TEST(AddressLineSplitter, FixedSeparators)
{
    EXPECT_EQ(AddressLineSplitter::splitLines("a;b", ""), "a;b");
    EXPECT_EQ(AddressLineSplitter::splitLines("a;b", "<OFF>"), "a;b");
    EXPECT_EQ(AddressLineSplitter::splitLines("a<off>b", "<off>"), "a\r\nb");
    EXPECT_EQ(AddressLineSplitter::splitLines("a;b;", ";"), "a\r\nb");
    EXPECT_EQ(AddressLineSplitter::splitLines(";a", ";"), "\r\na");
    EXPECT_EQ(AddressLineSplitter::splitLines("a\t\tb", "<TAB>"), "a\r\n\r\nb");
    EXPECT_TRUE(AddressLineSplitter::fixedSeparator("<AUTO>").isNull());
    EXPECT_TRUE(AddressLineSplitter::fixedSeparator("<OFF>").isNull());
    EXPECT_TRUE(AddressLineSplitter::fixedSeparator("").isNull());
    EXPECT_EQ(AddressLineSplitter::fixedSeparator("<TAB>"), "\t");
    EXPECT_EQ(AddressLineSplitter::fixedSeparator("<off>"), "<off>");
    EXPECT_EQ(AddressLineSplitter::SEPARATOR_CHOICES(),
              QStringList({"<OFF>", "<AUTO>", "<TAB>", ",", ";", "-", "|"}));
}

TEST(AddressLineSplitter, RejoinAtDashes)
{
    struct Case {
        const char* text;
        QStringList pieces; // empty: answers false
    };
    const Case cases[] = {
        {"Tel. 0711 - 12345 - Fax 0711 - 6789", {"Tel. 0711 - 12345", "Fax 0711 - 6789"}},
        {"Dr. - Hans Meier", {"Dr. - Hans Meier"}},
        {"Hans Meier - Hauptstr. 5", {"Hans Meier", "Hauptstr. 5"}},
        {"Muster GmbH - Hauptstr. 5 - 80331 München", {"Muster GmbH", "Hauptstr. 5 - 80331 München"}},
        // A blank piece is joined to its neighbour, never dropped.
        {"Hans Meier -   - Hauptstr. 5", {"Hans Meier -  ", "Hauptstr. 5"}},
        {"no dash here", {}},
    };
    for (const Case& c : cases) {
        QStringList result;
        const bool split = AddressLineSplitter::rejoinAtDashes(result, " - ", QString::fromUtf8(c.text));
        EXPECT_EQ(split, !c.pieces.isEmpty()) << c.text;
        EXPECT_EQ(result, c.pieces) << c.text;
    }
    EXPECT_EQ(AddressLineSplitter::splitAllAtDashes({"A Meier - B Str. 5", "plain"}),
              QStringList({"A Meier", "B Str. 5", "plain"}));
}

TEST(AddressLineSplitter, AutomaticChoiceCutsAOneLinePaste)
{
    const QString line = QStringLiteral(
        "Muster GmbH | Hauptstr. 5, 80331 München, Tel. 089 123456 · info@muster.de; www.muster.de");
    EXPECT_EQ(AddressLineSplitter::splitLines(line, "<AUTO>").split("\r\n"),
              QStringList({"Muster GmbH", "Hauptstr. 5", "80331 München", "Tel. 089 123456", "info@muster.de",
                           "www.muster.de"}));
    // A comma inside a name or a street stays.
    EXPECT_EQ(AddressLineSplitter::splitLines("Meier, Hans", "<AUTO>"), "Meier, Hans");
    EXPECT_EQ(AddressLineSplitter::splitLines("Name\tFirma   Ort", "<AUTO>"), "Name\r\nFirma\r\nOrt");
    // Dashes and slashes repeated as separators cut too; digit groups stay.
    EXPECT_EQ(AddressLineSplitter::splitLines(QStringLiteral("Praxis Dr. Berg \u2013 Lindenweg 3 \u2013 Tel. 0331 \u2013 2 80 \u2013 "
                                                             "berg@example.de"),
                                              "<AUTO>")
                  .split("\r\n"),
              QStringList({"Praxis Dr. Berg", "Lindenweg 3", QStringLiteral("Tel. 0331 \u2013 2 80"), "berg@example.de"}));
    EXPECT_EQ(AddressLineSplitter::splitLines("Reisen AG / Markt 4 / Tel. 033 / 222 45 / info@r.ch", "<AUTO>").split("\r\n"),
              QStringList({"Reisen AG", "Markt 4", "Tel. 033 / 222 45", "info@r.ch"}));
    EXPECT_EQ(AddressLineSplitter::splitLines("Leiter Vertrieb / Marketing", "<AUTO>"), "Leiter Vertrieb / Marketing");
    // bullets and bars of other forms separate as well
    EXPECT_EQ(AddressLineSplitter::splitLines(QStringLiteral("Kurz GmbH \u25aa Lindenweg 3\u2219 14467 Potsdam \uff5c Tel. 0331 280 11"),
                                              "<AUTO>")
                  .split("\r\n"),
              QStringList({"Kurz GmbH", "Lindenweg 3", "14467 Potsdam", "Tel. 0331 280 11"}));
    // one street in two languages keeps the first name; other slashes stay
    EXPECT_EQ(AddressLineSplitter::splitLines(QStringLiteral("Firma\nLaubenweg 4 / Via delle Pergole 4\n39100 Bozen"), "<AUTO>"),
              QStringLiteral("Firma\nLaubenweg 4\n39100 Bozen"));
    EXPECT_EQ(AddressLineSplitter::splitLines("Laubenweg 4 / Via delle Pergole 6", "<AUTO>"),
              "Laubenweg 4 / Via delle Pergole 6");
    // A dash used once cuts where a number meets it, so a street and its
    // town or two labelled numbers part, while words around it stay.
    const struct {
        const char* line;
        QStringList lines;
    } once[] = {
        {"Lindenweg 3 \u2013 14467 Potsdam", {"Lindenweg 3", "14467 Potsdam"}},
        {"T: 0331 280 11 \u2014 F: 0331 280 12", {"T: 0331 280 11", "F: 0331 280 12"}},
        {"Vertrieb \u2013 0331 280 13", {"Vertrieb", "0331 280 13"}},
        {"Hotel Lindenhof \u2013 Lindenweg 3 \u2013 14467 Potsdam", {"Hotel Lindenhof", "Lindenweg 3", "14467 Potsdam"}},
        {"Anfrage \u2013 Zedernholz", {"Anfrage \u2013 Zedernholz"}},
        {"14467 Potsdam \u2013 Babelsberg", {"14467 Potsdam \u2013 Babelsberg"}},
    };
    for (const auto& c : once)
        EXPECT_EQ(AddressLineSplitter::splitLines(QString::fromUtf8(c.line), "<AUTO>").split("\r\n"), c.lines) << c.line;
}

TEST(OneLineAddressCutter, CutsAtCommasWhereTheAddressFormBreaksTheLine)
{
    struct Case {
        const char* line;
        QStringList lines;
    };
    const Case cases[] = {
        {"Jana Kurz, Kurz Holzbau GmbH, Lindenweg 3, 14467 Potsdam",
         {"Jana Kurz", "Kurz Holzbau GmbH", "Lindenweg 3", "14467 Potsdam"}},
        // unit words count as words only: "Katja", "Offenburg", "Stefan"
        {"Katja Ofner, Stefan Ott, Lindenweg 3, 77652 Offenburg",
         {"Katja Ofner", "Stefan Ott", "Lindenweg 3", "77652 Offenburg"}},
        // a house number apart from its street stays with it, on the side
        // the language writes it
        {"Atelier Roux, 4, rue des Lilas, 31000 Toulouse, France",
         {"Atelier Roux", "4, rue des Lilas", "31000 Toulouse", "France"}},
        {"Rua das Flores, 88, 4050-262 Porto", {"Rua das Flores, 88", "4050-262 Porto"}},
        {"vul. Sadova, 14, Lviv, 79000, Ukraine", {"vul. Sadova, 14", "Lviv, 79000", "Ukraine"}},
        // town, state and ZIP code make one line where the form says so
        {"Lena Ortiz, 410 Pine St, Suite 12, Boise, ID 83702, USA",
         {"Lena Ortiz", "410 Pine St, Suite 12", "Boise, ID 83702", "USA"}},
        {"88 Elm Street, Hartford, Connecticut 06103", {"88 Elm Street", "Hartford, Connecticut 06103"}},
        {"1505 Elm Street, Suite 1100, Hartford, CT 06103", {"1505 Elm Street, Suite 1100", "Hartford, CT 06103"}},
        // a ZIP code alone joins its town, before it without the comma
        {"Ronda de Sant Pere 12, 4º A, 08010 Barcelona", {"Ronda de Sant Pere 12, 4º A", "08010 Barcelona"}},
        // units up to the end: one house line, nothing read past the end
        {"Flat 3, Unit 9", {"Flat 3, Unit 9"}},
        // a street without number after the units is no building's name
        {"Office 12, Palm Road, Dubai, United Arab Emirates", {"Office 12", "Palm Road, Dubai", "United Arab Emirates"}},
        {"Unit 2, Harbour Court, Quay Road, Hull HU1 1AA", {"Unit 2, Harbour Court", "Quay Road, Hull HU1 1AA"}},
        {"Strada Lunga 4, Sector 3, 030167 București", {"Strada Lunga 4, Sector 3", "030167 București"}},
        {"Ahornweg 7, 99084, Erfurt", {"Ahornweg 7", "99084 Erfurt"}},
        {"1017 AB, Amsterdam", {"1017 AB Amsterdam"}},
        {"1234AB, Amsterdam", {"1234AB Amsterdam"}},
        {"Rákóczi út 12, Budapest, 1072", {"Rákóczi út 12", "Budapest, 1072"}},
        {"Brīvības iela 40, Rīga, LV-1050, Latvia", {"Brīvības iela 40", "Rīga, LV-1050", "Latvia"}},
        // flats, floors and the building before the street make one line
        {"Flat 4, 2/F, Harbour View House, 18 Shore Road, Leeds LS1 4AP",
         {"Flat 4, 2/F, Harbour View House", "18 Shore Road", "Leeds LS1 4AP"}},
        {"2nd Floor, 18 Shore Road, Leeds LS1 4AP", {"2nd Floor", "18 Shore Road", "Leeds LS1 4AP"}},
        // a post box keeps its ZIP code and town
        {"Kurz Holzbau GmbH, Postfach 12 34, 14401 Potsdam", {"Kurz Holzbau GmbH", "Postfach 12 34, 14401 Potsdam"}},
        // floors and doors after the street stay on its line
        {"Calle Mayor 8, 3º izq., 28013 Madrid", {"Calle Mayor 8, 3º izq.", "28013 Madrid"}},
        {"Nørregade 12, 2. sal, 1165 København K", {"Nørregade 12, 2. sal", "1165 København K"}},
        // a legal form after a comma belongs to the company
        {"Pine Ridge Tools, Inc., 12 Main St, Dover, DE 19901", {"Pine Ridge Tools, Inc.", "12 Main St", "Dover, DE 19901"}},
        // without a ZIP code the town stays with its street
        {"Ahornweg 7, Erfurt", {"Ahornweg 7, Erfurt"}},
        {"24-28 Ahornweg, Erfurt", {"24-28 Ahornweg, Erfurt"}},
        // other separators stay for the split, commas between them cut
        {"Kurz Holzbau GmbH | Lindenweg 3, 14467 Potsdam | Tel. 0331 280 11",
         {"Kurz Holzbau GmbH | Lindenweg 3", "14467 Potsdam | Tel. 0331 280 11"}},
        // no address: labels, sentences, numbers with decimal commas
        {"Sitz: Potsdam, Amtsgericht Potsdam, HRB 1234", {"Sitz: Potsdam, Amtsgericht Potsdam, HRB 1234"}},
        // after a label the value is cut as any line of a longer text
        {"Anschrift: Lindenweg 3, 14467 Potsdam", {"Anschrift: Lindenweg 3", "14467 Potsdam"}},
        {"Meier, Hans", {"Meier, Hans"}},
        // a Japanese address in Latin letters stays one line; the person
        // and company before it are cut
        {"3-2-1 Kita, Chuo-ku, Kobe 650-0001", {"3-2-1 Kita, Chuo-ku, Kobe 650-0001"}},
        {"Aiko Mori, Mori Trading Co., Ltd., 3-2-1 Kita, Chuo-ku, Kobe 650-0001, Japan",
         {"Aiko Mori", "Mori Trading Co., Ltd.", "3-2-1 Kita, Chuo-ku, Kobe 650-0001, Japan"}},
        // a person and a company without an address
        {"Karin Berg, Berg Holzbau GmbH", {"Karin Berg", "Berg Holzbau GmbH"}},
        {"1,5 kg", {"1,5 kg"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneLineAddressCutter::cut(QString::fromUtf8(c.line), true), c.lines) << c.line;
    // inside a longer text a line needs a ZIP code or a country to be cut
    EXPECT_EQ(OneLineAddressCutter::cut("Kommanditgesellschaft, Sitz Potsdam, HRA 7", false).size(), 1);
    EXPECT_EQ(OneLineAddressCutter::cut("Lindenweg 3, 14467 Potsdam, Deutschland", false).size(), 3);
    EXPECT_EQ(OneLineAddressCutter::cut("Woodstock, Cape Town, 7925", false).size(), 1);
    // a line joined into one, not cut, is taken as well
    EXPECT_EQ(OneLineAddressCutter::cutLines("1017 AB, Amsterdam"), QStringList({"1017 AB Amsterdam"}));
    EXPECT_EQ(OneLineAddressCutter::cutLines("Kurz GmbH\r\nJana Kurz\nLindenweg 3, Potsdam, 14467\nTel. 0331 280 11"),
              QStringList({"Kurz GmbH\r\nJana Kurz", "Lindenweg 3", "Potsdam, 14467", "Tel. 0331 280 11"}));
}

TEST(OneLineAddressCutter, CutsWhereATextOfOneLineLeavesOutTheCommas)
{
    struct Case {
        const char* line;
        QStringList lines;
    };
    const Case cases[] = {
        // a street type last, then a known town with state and ZIP code
        {"418 Maple Avenue Springfield IL 62704 USA", {"418 Maple Avenue", "Springfield IL 62704", "USA"}},
        {"77 N. Cedar Blvd Coral Springs, FL 33065", {"77 N. Cedar Blvd", "Coral Springs, FL 33065"}},
        {"90 Front Street Kingston ON K7L 1A1 Canada", {"90 Front Street", "Kingston ON K7L 1A1", "Canada"}},
        {"N Alder Ave Portland Oregon", {"N Alder Ave, Portland Oregon"}},
        // a street without number keeps its town on its line, the country
        // gets one of its own
        {"Avenue Jean Moulin Lyon France", {"Avenue Jean Moulin, Lyon", "France"}},
        {"Rosenallee Heidelberg", {"Rosenallee, Heidelberg"}},
        // a name or company before the street comes apart from it, the words
        // that open a street's name do not
        {"Pension Alpenblick Birkenweg 3 Konstanz", {"Pension Alpenblick", "Birkenweg 3, Konstanz"}},
        {"Mary Jones 22 Mill Street Leeds", {"Mary Jones", "22 Mill Street, Leeds"}},
        {"Am Lindenweg 5 Potsdam", {"Am Lindenweg 5, Potsdam"}},
        {"Rosenallee, Heidelberg, Deutschland", {"Rosenallee, Heidelberg", "Deutschland"}},
        // an unknown town after a house number when the country follows
        {"Travessa do Sol 14B Quintela Portugal", {"Travessa do Sol 14B, Quintela", "Portugal"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneLineAddressCutter::cut(QString::fromUtf8(c.line), true), c.lines) << c.line;
    // no cut where the street's name may go on with a place's name, where a
    // ZIP code comes before the town, where a place ends with a country's
    // name ("Island" is Iceland in German), at a house number of three
    // digits, which is no ZIP code, or before a point of the compass that
    // ends the street ("West" is a town too)
    for (const char* line : {"Rue de la Paix Paris", "Avenue Jean Moulin Lyon", "Rue de Lyon", "Lindenweg 3 14467 Potsdam",
                             "40 King Street West", "12 Bridge Street Upper",
                             "Avenue Jean Moulin", "Staten Island", "Avenida 20 de Noviembre 188"})
        EXPECT_EQ(OneLineAddressCutter::cut(QString::fromUtf8(line), true), QStringList{QString::fromUtf8(line)}) << line;
    EXPECT_EQ(OneLineAddressCutter::cut("12 Harbor Rd, Staten Island, NY 10301, USA", true),
              QStringList({"12 Harbor Rd", "Staten Island, NY 10301", "USA"}));
    // inside a longer text the commas are not put in
    EXPECT_EQ(OneLineAddressCutter::cut("Rosenallee Heidelberg", false), QStringList{"Rosenallee Heidelberg"});
}

TEST(PartSeparatorSplitter, FlatTables)
{
    EXPECT_EQ(PartSeparatorSplitter::split({"A1   B1", "A2   B2"}), QStringList({"A1", "A2", "B1", "B2"}));
    EXPECT_EQ(PartSeparatorSplitter::split({"x", "A * B * C", "y"}), QStringList({"x", "A", "B", "C", "y"}));
    EXPECT_EQ(splitWith("A1\tB1\nA2\tB2", QString(), true), QStringList({"A1", "A2", "B1", "B2"}));
    LevelMultiMap map(false);
    map.add("a");
    map.nextLevel();
    map.nextLevel();
    map.putAtCurrentLevel("c");
    map.resetLevel();
    map.add("b");
    EXPECT_EQ(map.toArray(), QStringList({"a", "b", "c"}));
}

TEST(InputPartSplitter, AutomaticSplitLeavesRunningTextWhole)
{
    const QString note = QStringLiteral("Bis Freitag bin ich nicht im Haus, bitte wenden Sie sich an Frau Eck, "
                                        "Tel. 0711 223344, oder schreiben Sie an eck@example.de.");
    const QStringList parts =
        splitWith(note + QStringLiteral("\nMuster GmbH \u2013 Hauptstr. 5 \u2013 70173 Stuttgart"), "<AUTO>");
    ASSERT_FALSE(parts.isEmpty());
    EXPECT_EQ(parts.first(), note);
    EXPECT_TRUE(parts.contains("Hauptstr. 5")) << parts.join(" # ").toStdString();
}

TEST(InputPartSplitter, BlankLinesAndEdges)
{
    EXPECT_TRUE(splitWith(QString(), QString()).isEmpty());
    EXPECT_TRUE(splitWith("", QString()).isEmpty());
    EXPECT_EQ(splitWith("\n\nfirst\n\n\n\nsecond\n\n", QString()), QStringList({"first", "", "second", ""}));
    EXPECT_EQ(splitWith("a\r\nb\rc", QString()), QStringList({"a", "b", "c"}));
    EXPECT_EQ(splitWith("- Hans Meier -", QString()), QStringList({" Hans Meier "}));
    EXPECT_EQ(splitWith("a;b;", ";"), QStringList({"a", "b"}));
    EXPECT_EQ(splitWith(";a", ";"), QStringList({"a"}));
}

TEST(InputPartSplitter, TableOfRecordsKeepsItsFirstRecord)
{
    const QString records = QStringLiteral("Hans Meier;Hauptstr. 5;089 123456\r\nEva Schulz;Ringweg 12;030 987654;\n"
                                           "Jan Ott;Am Markt 3;0221 55555\n");
    const QStringList first{"Hans Meier", "Hauptstr. 5", "089 123456"};
    EXPECT_EQ(splitWith(records, ";"), first);
    EXPECT_EQ(splitWith(records, ";", true), first);
    EXPECT_EQ(splitWith(QStringLiteral("Name;Straße;Telefon\n") + records, ";"), first) << "heading row";
    EXPECT_EQ(splitWith(QStringLiteral("Name\tStraße\tTelefon\nHans Meier\tHauptstr. 5\t089 123456\n"
                                       "Eva Schulz\tRingweg 12\t030 987654"),
                        "<TAB>"),
              first);

    // What a table of records is not: one address written in rows.
    struct Case {
        const char* text;
        const char* choice;
    };
    const Case whole[] = {
        {"Muster GmbH | Hauptstr. 5 | 80331 München\nTel 089 123456 | Fax 089 123457 | info@muster.de", "|"},
        {"Hans Meier;089 123456\nEva Schulz;030 987654", ";"},
        {"Hans Meier;Hauptstr. 5;089 123456\nEva Schulz;030 987654", ";"},
        {"Hans Meier;Hauptstr. 5;089 123456\nTelefonliste\nEva Schulz;Ringweg 12;030 987654", ";"},
        {"Hans Meier;Hauptstr. 5;80331\nEva Schulz;Ringweg 12;10115", ";"},
    };
    for (const Case& c : whole) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(InputPartSplitter::firstRecordOfTable(text, AddressLineSplitter::fixedSeparator(c.choice)), text)
            << c.text;
    }
    EXPECT_GT(splitWith(records, "<AUTO>").size(), first.size()) << "only a chosen separator shows the cells";
}

TEST(InputPartSplitter, CharacterReplacements)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("0711 \u2013 1234"), QStringLiteral("0711 - 1234")},
        // non-breaking and other typeset hyphens are hyphens
        {QStringLiteral("M\u00fcller\u2011Lenz 030 123\u2010456 \u22125"), QStringLiteral("M\u00fcller-Lenz 030 123-456 -5")},
        {QStringLiteral("Haupt\u00A0str"), QStringLiteral("Haupt str")},
        {QStringLiteral("a\u2022b\u2026"), QStringLiteral("a.b.")},
        {QStringLiteral("1\u20442"), QStringLiteral("1/2")},
        // Invisible marks vanish instead of splitting a word.
        {QStringLiteral("M\u00FCl\u00ADler"), QStringLiteral("M\u00FCller")},
        {QStringLiteral("ab\u200Dcd"), QStringLiteral("abcd")},
        // nothing to replace
        {QStringLiteral("Hauptstra\u00DFe 5, K\u00F6ln"), QStringLiteral("Hauptstra\u00DFe 5, K\u00F6ln")},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(InputPartSplitter::replaceCharacters(in), out) << in.toStdString();
    EXPECT_FALSE(InputPartSplitter::replaceCharacters(QString()).isNull());
    EXPECT_EQ(splitWith(QStringLiteral("Tel 0711\u20131234"), QString()), QStringList({"Tel 0711-1234"}));
}

} // namespace

TEST(OrderSectionFilter, DropsTheDeliverySectionOfAnotherReceiver)
{
    struct Case {
        const char* name;
        QStringList lines;
        QStringList kept;
    };
    const QStringList billing{"Rechnungsadresse:", "Holzwerk Brandt KG", "Am Sägewerk 3", "34117 Kassel", ""};
    const Case cases[] = {
        {"another receiver on lines of its own, blank line ends the section",
         billing + QStringList{"Lieferadresse (Baustelle):", "Klara Jost", "Mühlweg 9", "Tel. 0170 5556677", "",
                               "Kundennr. 4711"},
         billing + QStringList{"", "Kundennr. 4711"}},
        {"a heading carrying its address on the same line",
         QStringList{"Bill to: Quill & Co Ltd, 4 Dock Road, Hull HU1 2AB", "Ship to: Pickup point Kiosk 12, Hull",
                     "Ordered by: Tom Reed"},
         QStringList{"Bill to: Quill & Co Ltd, 4 Dock Road, Hull HU1 2AB", "Ordered by: Tom Reed"}},
        {"the delivery section first, the billing section after it",
         QStringList{"ADRES DOSTAWY:", "Ewa Nowak", "ul. Lipowa 2", "", "Dane do faktury:", "Sklep Lipa Sp. z o.o.",
                     "ul. Polna 7", "00-950 Warszawa"},
         QStringList{"", "Dane do faktury:", "Sklep Lipa Sp. z o.o.", "ul. Polna 7", "00-950 Warszawa"}},
        {"a billing section pointing to the delivery section keeps both",
         QStringList{"Lieferanschrift:", "Hans Rupp", "Ringstr. 4", "", "Rechnungsanschrift: wie Lieferanschrift"},
         {}},
        {"the firm of a post-box billing section again above the delivery street keeps both",
         QStringList{"Invoice address:", "Corra Mills Ltd", "PO Box 118", "", "Delivery address:", "Corra Mills Ltd",
                     "5 Mill Lane"},
         {}},
        {"a branch under another name above the delivery street goes",
         QStringList{"Invoice address:", "Corra Mills Ltd", "PO Box 118", "", "Delivery address:",
                     "Corra Mills – Dye House", "Attn: Ian Doyle", "5 Mill Lane"},
         QStringList{"Invoice address:", "Corra Mills Ltd", "PO Box 118", ""}},
        {"the same receiver under a label in the billing section keeps both",
         QStringList{"Rechnungsadresse", "Firma: Klangraum GbR", "Name: Ole Brandt", "Hafenstr. 2", "",
                     "Lieferadresse", "Ole Brandt", "c/o Studio Nord", "Kaistr. 9"},
         {}},
        {"the same receiver in both sections keeps both",
         QStringList{"Billing address", "Nora Pike", "9 Elm St", "", "Shipping address", "Nora Pike", "9 Elm St",
                     "+1 555 0100"},
         {}},
        {"a delivery heading without a billing section",
         QStringList{"Lieferadresse:", "Klara Jost", "Mühlweg 9"}, {}},
        {"the shop's service lines in an order text",
         billing + QStringList{"Fragen zur Bestellung: hilfe@shop.example", "Questions? +44 20 7946 0000",
                               "Telefon: 0561 70 70 0"},
         billing + QStringList{"Telefon: 0561 70 70 0"}},
        {"a service line in a text that is no order",
         QStringList{"Kundenservice: 0800 123 456", "Muster GmbH"}, {}},
    };
    for (const Case& c : cases) {
        const QStringList expected = c.kept.isEmpty() ? c.lines : c.kept;
        EXPECT_EQ(OrderSectionFilter::dropDeliverySection(c.lines), expected) << c.name;
    }
}

TEST(ForeignLineFilter, DropsTheLinesOfOtherPeopleAndKeepsTheContactsData)
{
    struct Case {
        const char* name;
        QStringList lines;
        QStringList kept;
    };
    const Case cases[] = {
        {"periods opening a line, in several writings",
         {"Tomás Rey", "tomas.rey@example.es", "2018 - 2022 Analista, Banco Rivera S.A.", "03/2015 – heute Leiter IT",
          "since 2023 Lead Engineer, Norrow Ltd"},
         {"Tomás Rey", "tomas.rey@example.es"}},
        {"a period alone on its line takes the entry up to the blank line",
         {"Work experience", "2016–2021", "Buyer", "Kestrel Foods plc", "", "Mobile: 07700 900123"},
         {"", "Mobile: 07700 900123"}},
        {"a heading without periods after it stays, and so do ZIP codes and years in text",
         {"Ausbildung", "Lehrwerkstatt Huber GmbH", "2000 Antwerpen", "Gegründet 1998", "© 2019–2024 Muster AG"},
         {}},
        {"an imprint's hoster and chamber under their labels",
         {"Atelier Roux", "Hébergeur : Nuvia SAS, 8 rue Nord, 59000 Lille – 03 20 00 00 00",
          "Zuständige Kammer: Handwerkskammer Trier", "Tél. 02 99 00 11 22"},
         {"Atelier Roux", "Tél. 02 99 00 11 22"}},
        {"a party's label alone takes the lines after it up to the blank line, four at most",
         {"Webhosting", "Netzwerk Süd GmbH", "Ringstr. 2", "", "Tel. 0651 123456", "Fotos", "Lena Wirth", "a", "b",
          "c", "d"},
         {"", "Tel. 0651 123456", "d"}},
        {"a list of trades and a directory's hit header name no one",
         {"Ergebnis 4 von 12 – Gelbe Liste Fulda", "Sanitär | Heizung | Erneuerbare Energien",
          "Fliesen · Naturstein · Mosaik", "Jörg Kampe"},
         {"Jörg Kampe"}},
        {"a list holding a name, a role, a company or an address stays",
         {"Hans Meier · Geschäftsführer · Vertrieb", "Kampe GmbH · Fliesen · Naturstein",
          "Kampe · Hauptstr. 5 · 36037 Fulda", "Fliesen · Naturstein"},
         {}},
        {"the label's words inside a line or a name are no label",
         {"Kammerer Fotostudio", "Hosting-Partner Lutz GmbH", "Foto Lutz: Ihr Fotograf"}, {}},
    };
    for (const Case& c : cases) {
        const QStringList expected = c.kept.isEmpty() ? c.lines : c.kept;
        EXPECT_EQ(ForeignLineFilter::dropForeignLines(c.lines), expected) << c.name;
    }
}
