// Values no user can mean, as long or hostile inputs produced them: the last
// check of a parse drops them, and the controller bounds what it parses.
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/FieldPlausibility.h"
#include "addressparser/parser/ParseController.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "ParserTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// Gives each test its own preference store with international parsing switched off. The store is
// registered globally as well as handed to the controller, so TearDown has to unregister it.
class FieldPlausibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLogger::setConsoleEnabled(false);
        m_store = parsertest::installWholeParseStore();
        m_store->setValue(QStringLiteral("parser.international.active"), false);
    }
    void TearDown() override { PreferenceStoreFile::setPreferenceStoreForTesting(nullptr); }

    // Runs a whole parse on the text, with the formats left out so that the tests compare
    // unformatted values. The controller gets a raw pointer to the store, which the fixture keeps
    // alive beyond the call.
    void parse(AddressVO& record, const QString& text)
    {
        ParseController controller(m_store.get());
        controller.setApplyFormats(false);
        record.setInputText(text);
        controller.run(&record, nullptr);
    }

    // Members are destroyed in reverse order, so the fixture releases its store before this object
    // goes.
    testsupport::ScopedWorkDir m_dir;
    std::shared_ptr<PreferenceStore> m_store;
};

} // namespace

TEST_F(FieldPlausibilityTest, OneSalutation)
{
    const QStringList words{"Herr", "Herrn", "Frau", "Mr", "Mrs", "Ms"};
    // The text is cut where a second salutation starts: "Frau Frau Mrs Dr." keeps "Frau" and loses
    // the title behind the repeat, while "Herrn Prof. Dr. Mr" keeps the titles before it. One pair
    // joined by "und" is allowed, a third salutation is not. Words match as a whole, so "Frauke"
    // is no "Frau".
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Frau", "Frau"},
        {"Frau Dr.", "Frau Dr."},
        {"Mrs Frau Mrs Frau Mrs Frau", "Mrs"},
        {"Frau Frau Mrs Dr.", "Frau"},
        {"Herr und Frau", "Herr und Frau"},
        {"Herr und Frau und Herr", "Herr und Frau"},
        {"Herrn Prof. Dr. Mr", "Herrn Prof. Dr."},
        {"Dr. Frauke", "Dr. Frauke"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldPlausibility::oneSalutation(QString::fromUtf8(c.in), words), QString::fromUtf8(c.out)) << c.in;
}

TEST_F(FieldPlausibilityTest, LongInputsGiveOnlyPlausibleFields)
{
    // A NUL between two words, as in a pasted binary fragment.
    {
        AddressVO record;
        // The explicit length is needed because fromUtf8 would otherwise stop at the NUL. It
        // counts bytes, with two for "ü": 10 + 12 + 14 = 36, which leaves out the closing line
        // break.
        parse(record, QString::fromUtf8("Anna\0Berg\nHauptstr. 5\n80331 München\n", 36));
        EXPECT_EQ(record.getCompany(), QStringLiteral("Anna Berg"));
        EXPECT_EQ(record.getZip(), QStringLiteral("80331"));
    }
    // A phone label followed by ten thousand digits is no phone number.
    {
        AddressVO record;
        parse(record, QStringLiteral("Anna Berg\nTel: ") + QString(10016, QLatin1Char('1')));
        EXPECT_TRUE(record.getPhone().isNull()) << record.getPhone().size();
        // Dropping the phone number must not cost the name found on the line before it.
        EXPECT_EQ(record.getLast_Name(), QStringLiteral("Berg"));
    }
    // Many labelled salutations of a long form paste gave "Mrs Frau Mrs ...".
    {
        QString text;
        for (int i = 0; i < 200; ++i)
            text += QStringLiteral("Anrede: Frau\nVorname: Anna\nNachname: Berg\nSalutation: Mrs\n\n");
        AddressVO record;
        parse(record, text);
        // The first of the 400 labelled salutations wins.
        EXPECT_EQ(record.getSalutation(), QStringLiteral("Frau"));
        EXPECT_EQ(record.getLast_Name(), QStringLiteral("Berg"));
    }
    // Oversized values are dropped field by field.
    AddressVO record;
    // The phone number has 34 digits and goes, while the fax number with 13 digits and an
    // extension stays. A ZIP code of 16 digits goes, but letters and a blank as in "SW1A 1AA" are
    // fine. The limits themselves are not pinned here, just values on either side of them.
    record.setPhone(QStringLiteral("+49 89 ") + QString(30, QLatin1Char('5')));
    record.setFax(QStringLiteral("+49 521 98 76 54-99"));
    record.setZip(QStringLiteral("8033180331803318"));
    record.setPostfachZip(QStringLiteral("SW1A 1AA"));
    record.setFirst_Name(QString(81, QLatin1Char('a')));
    record.setLast_Name(QStringLiteral("Berg"));
    FieldPlausibility::apply(record);
    EXPECT_TRUE(record.getPhone().isNull());
    EXPECT_EQ(record.getFax(), QStringLiteral("+49 521 98 76 54-99"));
    EXPECT_TRUE(record.getZip().isNull());
    EXPECT_EQ(record.getPostfachZip(), QStringLiteral("SW1A 1AA"));
    EXPECT_TRUE(record.getFirst_Name().isNull());
    EXPECT_EQ(record.getLast_Name(), QStringLiteral("Berg"));
}

TEST_F(FieldPlausibilityTest, AnotherFirmsFooterGivesNoValues)
{
    const QString footer = QStringLiteral("Beispiel Versand GmbH · Markt 1 · 04109 Leipzig · 0341 12 34 56 · "
                                          "service@beispiel-versand.de · www.beispiel-versand.de");
    AddressVO record;
    // The contact's address stands above the footer and its domain, example.de, is not the firm's.
    // That makes the footer a foreign one: company, phone and web site found in it are cleared,
    // while "Kern" comes from the contact's own lines and stays.
    record.setRawInputText(QStringLiteral("Eva Kern\neva.kern@example.de\n") + footer);
    record.setEmail(QStringLiteral("eva.kern@example.de"));
    record.setCompany(QStringLiteral("Beispiel Versand GmbH"));
    record.setPhone(QStringLiteral("0341 12 34 56"));
    record.setWeb_Site(QStringLiteral("www.beispiel-versand.de"));
    record.setLast_Name(QStringLiteral("Kern"));
    FieldPlausibility::apply(record);
    EXPECT_TRUE(record.getCompany().isNull());
    EXPECT_TRUE(record.getPhone().isNull());
    EXPECT_TRUE(record.getWeb_Site().isNull());
    EXPECT_EQ(record.getLast_Name(), QStringLiteral("Kern"));

    // The same firm named by the mail's subject line.
    AddressVO subject;
    subject.setRawInputText(QStringLiteral("Ihre Bestellung bei Beispiel Versand GmbH, Leipzig\neva.kern@example.de\n") +
                            footer);
    subject.setEmail(QStringLiteral("eva.kern@example.de"));
    // The company field holds the whole subject line here, so it has to be dropped for containing
    // the footer's firm, not for being equal to it.
    subject.setCompany(QStringLiteral("Ihre Bestellung bei Beispiel Versand GmbH, Leipzig"));
    FieldPlausibility::apply(subject);
    EXPECT_TRUE(subject.getCompany().isNull());

    // The contact's own firm's mailbox, or a footer above the contact's
    // address (a letterhead), keeps its values.
    for (const QString& text : {QStringLiteral("eva.kern@beispiel-versand.de\n") + footer,
                                footer + QStringLiteral("\neva.kern@example.de")}) {
        AddressVO own;
        own.setRawInputText(text);
        // The e-mail field has to agree with the text of this round: the firm's own domain in the
        // first, a foreign one below the letterhead in the second.
        own.setEmail(text.startsWith(QLatin1String("eva")) ? QStringLiteral("eva.kern@beispiel-versand.de")
                                                           : QStringLiteral("eva.kern@example.de"));
        own.setCompany(QStringLiteral("Beispiel Versand GmbH"));
        FieldPlausibility::apply(own);
        EXPECT_EQ(own.getCompany(), QStringLiteral("Beispiel Versand GmbH")) << text.toStdString();
    }
}

TEST_F(FieldPlausibilityTest, ASiteCreditedOnItsLineIsNotTheWebSite)
{
    // Both lines end with the same site, so the words before it decide: a photo credit drops it, a
    // company name keeps it.
    struct Case {
        const char* text;
        bool kept;
    } cases[] = {
        {"Anna Berg\nBildnachweis: Fotos von Jan Beispiel, www.foto-beispiel.de", false},
        {"Anna Berg\nBerg Design, www.foto-beispiel.de", true},
    };
    for (const Case& c : cases) {
        AddressVO record;
        record.setRawInputText(QString::fromUtf8(c.text));
        record.setWeb_Site(QStringLiteral("www.foto-beispiel.de"));
        FieldPlausibility::apply(record);
        EXPECT_EQ(!record.getWeb_Site().isNull(), c.kept) << c.text;
    }
}

TEST_F(FieldPlausibilityTest, ControllerBoundsTheParsedText)
{
    const QString line = QStringLiteral("Vielen Dank für Ihre Nachricht, wir melden uns.\n");
    QString text;
    // Ends with a text longer than the limit by at most one line.
    while (text.size() <= ParseController::kMaxParsedLength)
        text += line;
    const QString bounded = ParseController::boundedText(text);
    EXPECT_LE(bounded.size(), ParseController::kMaxParsedLength);
    EXPECT_TRUE(text.startsWith(bounded));
    // The cut falls on a line break and leaves that break out. The index is valid because the
    // bounded text is shorter than the whole one.
    EXPECT_TRUE(text.at(bounded.size()) == QLatin1Char('\n'));
    EXPECT_EQ(ParseController::boundedText(line), line);
    // No line break at all: cut at the limit, never inside a surrogate pair.
    const QString noBreaks = QString(ParseController::kMaxParsedLength - 1, QLatin1Char('x')) + QString::fromUtf8("😀y");
    // The emoji takes two UTF-16 units, the first being the last one within the limit. Cutting at
    // the limit would split the pair, so the result is one unit shorter.
    EXPECT_EQ(ParseController::boundedText(noBreaks).size(), ParseController::kMaxParsedLength - 1);

    AddressVO record;
    ParseController controller(m_store.get());
    controller.setApplyFormats(false);
    record.setInputText(text + QStringLiteral("Anna Berg\n80331 München\n"));
    controller.prepareInput(&record);
    // The raw text stays complete: the two appended lines add 10 + 14 = 24 UTF-16 units. Just the
    // input text for the parse is bounded, so "Anna Berg" behind the limit is missing from it.
    EXPECT_EQ(record.getRawInputText().size(), text.size() + 24);
    EXPECT_LE(record.getInputText().size(), ParseController::kMaxParsedLength);
    EXPECT_FALSE(record.getInputText().contains(QStringLiteral("Anna Berg")));
}
