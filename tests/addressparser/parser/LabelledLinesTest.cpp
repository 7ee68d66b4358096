// Labelled text: the label table, the split of one line into label and
// value, and the rewriting of form mails, tables and vCards into the
// "Label: value" lines the recognition steps read.
#include "addressparser/parser/FieldLabelTable.h"
#include "addressparser/parser/LabelledLines.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

namespace {

using Concept = FieldLabelTable::Concept;

// Only null entries are dropped: isNull() is false for an empty text, so an empty line that
// normalize left behind would stay in the list and fail the comparison. The expected lists below
// therefore name exactly the lines that survive, in their order.
QStringList kept(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        if (!line.isNull())
            out << line;
    return out;
}

// Feeds labels as people write them to conceptOf and compares the field it names. "First_Name*"
// must give the same field as "Vorname", so the underscore and the star of a required field do not
// count.
TEST(FieldLabelTableTest, LabelsOfManyLanguagesNameTheirField)
{
    // A label naming two fields gets a kind of its own: "PLZ / Ort" is ZipCity and "Vorname /
    // Nachname" is Person, not the kind of either half. Added words do not disturb it, as "Ihre
    // PLZ und Ihr Ort" shows. The last two rows are words of a form or an imprint that must yield
    // None.
    const struct {
        const char* label;
        Concept kind;
    } cases[] = {
        {"Vorname", Concept::FirstName},          {"First_Name*", Concept::FirstName},
        {"Etunimi", Concept::FirstName},          {"Soyad", Concept::LastName},
        {"Ad Soyad", Concept::FullName},          {"Név", Concept::FullNameReversed},
        {"Nom / Name", Concept::Person},          {"Vorname / Nachname", Concept::Person},
        {"Firma", Concept::Company},              {"Razón social", Concept::Company},
        {"Cég", Concept::Company},                {"Funktion", Concept::JobTitle},
        {"PLZ / Ort", Concept::ZipCity},          {"Ihre PLZ und Ihr Ort", Concept::ZipCity},
        {"Straße / Hausnr.", Concept::Street},    {"Postinumero", Concept::Zip},
        {"Cep telefonu", Concept::Mobile},        {"E-posta", Concept::Email},
        {"Ansprechpartner", Concept::Contact},    {"İlçe", Concept::District},
        {"Zimmerwunsch", Concept::None},          {"Geschäftsführer", Concept::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldLabelTable::conceptOf(QString::fromUtf8(c.label)), c.kind) << c.label;
}

// Parses a small table text instead of the real one, so each rule of the format can be seen with a
// few entries.
TEST(FieldLabelTableTest, TableTextIsReadByGroupAndTheFirstGroupKeepsALabel)
{
    const QHash<QString, Concept> t = FieldLabelTable::parseTable(QStringLiteral(
        "# comment\n[company]\nde = Firma | Firmen-Name\n[first_name]\nde = vorname | firma\n[unknown]\nxx = egal\n"));
    // "firma" stands under [company] and again under [first_name]; the later entry must not
    // overwrite the earlier one.
    EXPECT_EQ(t.value(QStringLiteral("firma")), Concept::Company);
    // The key is looked up in its folded form: "Firmen-Name" is stored in lower case with a blank
    // for the hyphen.
    EXPECT_EQ(t.value(QStringLiteral("firmen name")), Concept::Company);
    // Shares its line with the duplicate "firma", so turning the duplicate down must not lose the
    // other labels of that line.
    EXPECT_EQ(t.value(QStringLiteral("vorname")), Concept::FirstName);
    // Asks contains() and not value(), because QHash::value() answers a missing key with a default
    // Concept, which would hide whether the entry was dropped.
    EXPECT_FALSE(t.contains(QStringLiteral("egal")));
}

// The same label and value come out whether a colon, an equals sign, a tab, pipes or a run of
// blanks parts them. The label keeps its own spelling: "vorname" stays in lower case and
// "address_1" keeps its underscore.
TEST(LabelledLinesTest, SplitReadsEveryWritingOfALabel)
{
    const struct {
        const char* line;
        const char* label;
        const char* value;
    } cases[] = {
        {"Vorname: Peter", "Vorname", "Peter"},
        {"vorname=Peter", "vorname", "Peter"},
        {"Nachname = Lange", "Nachname", "Lange"},
        {"Anrede\tHerr", "Anrede", "Herr"},
        {"| Firma | Muster AG |", "Firma", "Muster AG"},
        {"Company Name        | Muster LLC", "Company Name", "Muster LLC"},
        {"Vorname      Peter", "Vorname", "Peter"},
        {"firma=", "firma", ""},
        {"address_1: 5 Main Road", "address_1", "5 Main Road"},
    };
    for (const auto& c : cases) {
        const LabelledLines::Split s = LabelledLines::split(QString::fromUtf8(c.line));
        // For "firma=" this is the check that counts: a label with nothing after it is still
        // found, with an empty value.
        EXPECT_TRUE(s.found) << c.line;
        EXPECT_EQ(s.label, QString::fromUtf8(c.label)) << c.line;
        // QString's == takes null and empty as equal, so the "firma=" row passes with either.
        EXPECT_EQ(s.value, QString::fromUtf8(c.value)) << c.line;
    }
}

TEST(LabelledLinesTest, ALabelIsKnownInTheLowerCaseOfTheDefaultLocale)
{
    // Turkish lowers "I" to the dotless i, so "FIRMA" is no "firma" there;
    // the same line asked again under another locale gets that locale's answer.
    const QString line = QStringLiteral("FIRMA      Muster AG");
    // A default-constructed QLocale is a copy of the current default, kept here to be put back
    // after the loop.
    const QLocale saved;
    // German is asked twice, before and after Turkish. The third pass would fail if the Turkish
    // answer were remembered for the line without regard to the locale.
    for (const auto& [language, known] : {std::pair{QLocale::German, true}, std::pair{QLocale::Turkish, false},
                                          std::pair{QLocale::German, true}}) {
        QLocale::setDefault(QLocale(language));
        EXPECT_EQ(LabelledLines::split(line).found, known) << QLocale::languageToString(language).toStdString();
    }
    // The default locale belongs to the whole process; left on German, it would change what later
    // tests in the same run see.
    QLocale::setDefault(saved);
}

// Four of the five lines hold a colon or a pipe, which split accepts elsewhere, but what stands
// before it is no label: "https", "Samstag, 10", "Anna Berg", "Termin am 12.03. um 9". A separator
// alone is thus not enough.
TEST(LabelledLinesTest, SentencesTimesAndAddressesAreNoLabels)
{
    for (const char* line : {"https://www.example.de", "Samstag, 10:00 Uhr", "Anna Berg | Einkauf",
                             "Hauptstr. 5, 80331 München", "Termin am 12.03. um 9:30"})
        EXPECT_FALSE(LabelledLines::split(QString::fromUtf8(line)).found) << line;
}

// Ten lines go in and seven come out. "firma=" has no value, the value of "Empresa" is a lone
// dash, which counts as none, and "|---|---|" is only the rule of a table.
TEST(LabelledLinesTest, FormFieldsBecomeLabelledLinesAndEmptyFieldsGo)
{
    const QStringList out = kept(LabelledLines::normalize(
        {QStringLiteral("anrede=Herr"), QStringLiteral("firma="), QStringLiteral("Empresa: \u2014"),
         QStringLiteral("plz=01099"), QStringLiteral("ort=Dresden"), QStringLiteral("Cep: +90 532 417 26 88"),
         QStringLiteral("email=p.lange@example.de"), QStringLiteral("ip=87.178.44.102"),
         QStringLiteral("|---|---|"), QStringLiteral("Geschäftsführer: Klaus Berger")}));
    // Known labels are rewritten in two ways: "plz", "ort" and "Cep" get a fixed label, while
    // "anrede" and "email" keep theirs and only have "=" turned into ": ". "ip" is no known label,
    // so its line stays as it was typed, equals sign included.
    EXPECT_EQ(out, (QStringList{QStringLiteral("anrede: Herr"), QStringLiteral("Postcode: 01099"),
                                QStringLiteral("City: Dresden"), QStringLiteral("Mobil: +90 532 417 26 88"),
                                QStringLiteral("email: p.lange@example.de"), QStringLiteral("ip=87.178.44.102"),
                                QStringLiteral("Geschäftsführer: Klaus Berger")}));
}

// Shows that the neighbours decide: "Org. nr." is read as a label in the first call, among rows
// with known labels, and not in the second, where it stands alone.
TEST(LabelledLinesTest, RowsOfATableWithLabelsOutsideTheTableStayOneField)
{
    // Among other "Label | value" rows an unknown label still labels its
    // value; a lone pipe in a line of text is no table.
    const QStringList out = kept(LabelledLines::normalize(
        {QStringLiteral("Company Name   | Lindqvist Tools AB"), QStringLiteral("Phone          | 08-555 123 40"),
         QStringLiteral("Org. nr.       | 556677-8899"), QStringLiteral("Branch        | "),
         QStringLiteral("| Kundennr | 10 88 21 |")}));
    // "Branch" has an empty cell and goes. "Kundennr" comes from a row with outer pipes, which are
    // stripped along with the padding.
    EXPECT_EQ(out, (QStringList{QStringLiteral("Company Name: Lindqvist Tools AB"), QStringLiteral("Tel.: 08-555 123 40"),
                                QStringLiteral("Org. nr.: 556677-8899"), QStringLiteral("Kundennr: 10 88 21")}));
    // The same row without neighbours must come back unchanged, pipe and all.
    const QStringList alone = kept(LabelledLines::normalize({QStringLiteral("Org. nr. | 556677-8899")}));
    EXPECT_EQ(alone, QStringList{QStringLiteral("Org. nr. | 556677-8899")});
}

// A label with nothing after its colon is not an empty field while a value follows on the next
// line: "Ihr Name:" and "Wilma Tjarks" become one line.
TEST(LabelledLinesTest, LabelOnItsOwnLineTakesTheNextLine)
{
    const QStringList out = kept(LabelledLines::normalize({QStringLiteral("Ihr Name:"), QStringLiteral("Wilma Tjarks"),
                                                           QStringLiteral("Adresse:"), QStringLiteral("Deichstraße 9"),
                                                           QStringLiteral("26506 Norden")}));
    // "Adresse:" goes without leaving a label, since what follows is a block of lines; street and
    // town then stand on their own, as in an unlabelled address.
    EXPECT_EQ(out, (QStringList{QStringLiteral("Ihr Name: Wilma Tjarks"), QStringLiteral("Deichstraße 9"),
                                QStringLiteral("26506 Norden")}));
}

// Label and value are cut at the slash and paired by position: "İlçe" with "Konak" and "İl" with
// "İzmir".
TEST(LabelledLinesTest, TwoFieldsUnderOneLabelAreCutApart)
{
    const QStringList out = kept(LabelledLines::normalize({QString::fromUtf8("İlçe / İl: Konak / İzmir")}));
    // Only the second pair gives a line; the district "Konak" is not passed on.
    EXPECT_EQ(out, QStringList{QString::fromUtf8("City: İzmir")});
    // Two numbers under a phone and a fax label are cut apart; one number
    // whose area code a slash sets off serves both and stays whole.
    EXPECT_EQ(kept(LabelledLines::normalize({QStringLiteral("Tel / Fax: 0211 123456 / 0211 123457")})),
              (QStringList{QStringLiteral("Tel.: 0211 123456"), QStringLiteral("Fax: 0211 123457")}));
    // The slash in the label must not force a cut of the value: "03445" is an area code and "70 24
    // 16" its number, so two fields would each get half a number.
    EXPECT_EQ(kept(LabelledLines::normalize({QStringLiteral("Tel./Fax: 03445 / 70 24 16")})),
              QStringList{QStringLiteral("Tel./Fax: 03445 / 70 24 16")});
}

// A whole card with a line of text after it. The frame, VERSION and NOTE leave nothing, and the
// text after END:VCARD comes through untouched, so reading ends with the card.
TEST(LabelledLinesTest, VCardBecomesLabelledLines)
{
    const QStringList out = kept(LabelledLines::normalize({
        QStringLiteral("BEGIN:VCARD"),
        QStringLiteral("VERSION:3.0"),
        QStringLiteral("N:Kronauer;Hedda;;Dr.;"),
        QStringLiteral("FN:Dr. Hedda Kronauer"),
        QStringLiteral("ORG:Rheinaue Biotech GmbH;Qualität"),
        QStringLiteral("TITLE:Leiterin Qualit\\,ät"),
        QStringLiteral("ADR;TYPE=WORK:;;Ludwig-Erhard-Allee 8;Bonn;;53175;Deutschland"),
        QStringLiteral("item1.TEL;TYPE=CELL:+49 160 5 81 24 37"),
        QStringLiteral("TEL;TYPE=WORK,FAX:+49 228 1"),
        QStringLiteral("EMAIL;TYPE=INTERNET:h.kronauer@example.de"),
        QStringLiteral("NOTE:Messe"),
        QStringLiteral("END:VCARD"),
        QStringLiteral("Nach der Karte"),
    }));
    // FN wins over N, which gives no line here. ORG keeps its first part only, and the escaped
    // comma in TITLE is resolved. ADR becomes three lines without labels, with the postcode put
    // before the town: "53175 Bonn". The prefix "item1." is ignored, CELL makes a number "Mobil",
    // and FAX decides over WORK in "WORK,FAX".
    EXPECT_EQ(out, (QStringList{QStringLiteral("Name: Dr. Hedda Kronauer"), QStringLiteral("Company: Rheinaue Biotech GmbH"),
                                QStringLiteral("Job title: Leiterin Qualit,ät"), QStringLiteral("Ludwig-Erhard-Allee 8"),
                                QStringLiteral("53175 Bonn"), QStringLiteral("Deutschland"),
                                QStringLiteral("Mobil: +49 160 5 81 24 37"), QStringLiteral("Fax: +49 228 1"),
                                QStringLiteral("h.kronauer@example.de"), QStringLiteral("Nach der Karte")}));
}

// The counterpart to the card above: with no FN, the parts of N are used, family name first as
// they stand in the card. readVCard is called directly, so no BEGIN line is needed; the empty
// parts after "Anna" give no lines.
TEST(LabelledLinesTest, VCardWithoutFormattedNameGivesItsNameParts)
{
    const QStringList out = kept(LabelledLines::readVCard({QStringLiteral("N:Berg;Anna;;;")}));
    EXPECT_EQ(out, (QStringList{QStringLiteral("Last name: Berg"), QStringLiteral("First name: Anna")}));
}

} // namespace
