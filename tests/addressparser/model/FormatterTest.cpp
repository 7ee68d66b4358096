/*
 * Runs the text, phone and e-mail formatters over tables of inputs and expected outputs. Text and
 * e-mail formatters come by name from FormatterRegistry, which hands out shared objects; the phone
 * layout and parameter tests build their own PhoneNumberFormatter and call setParameter before
 * format. Phone and e-mail formatting also needs a parser service, so those tests install a
 * table-driven fake through ParserServices, and the fixture's TearDown removes it. Many checks
 * look at isNull as well as equality, because Qt treats a null and an empty QString as equal.
 */
#include "ModelTestSupport.h"

#include "addressparser/model/AddressVO.h"
#include "addressparser/model/EmailFormatterBase.h"
#include "addressparser/model/FormatterRegistry.h"
#include "addressparser/model/PhoneNumberFormatter.h"
#include "addressparser/model/TextFormatters.h"

using FormatterTest = ModelTest;

TEST_F(FormatterTest, TextFormatters)
{
    // Capitalize changes the first character only: "mÜLLER gmbh" keeps its odd inner case, and
    // U+01C6 becomes the title-case U+01C5, not the upper-case U+01C4. CapitalizeFully also lowers
    // the rest of each word. White space, the no-break space included, starts a new word, but a
    // hyphen or apostrophe does not, so "hans-PETER  o'neil" gives "Hans-peter  O'neil" with both
    // blanks kept. Upper-casing may lengthen the text, as "ß" becomes "SS".
    struct Case { const char* name; QString in; QString out; } cases[] = {
        {"CapitalizeFormatter_Capitalize", QStringLiteral("mÜLLER gmbh"), QStringLiteral("MÜLLER gmbh")},
        {"CapitalizeFormatter_Capitalize", QStringLiteral("élan vital"), QStringLiteral("Élan vital")},
        {"CapitalizeFormatter_Capitalize", QStringLiteral("\u01C6ungla"), QStringLiteral("\u01C5ungla")},
        {"CapitalizeFormatter_Capitalize", QStringLiteral(""), QStringLiteral("")},
        {"CapitalizeFullFormatter_CapitalizeFully", QStringLiteral("hans-PETER  o'neil"), QStringLiteral("Hans-peter  O'neil")},
        {"CapitalizeFullFormatter_CapitalizeFully", QStringLiteral("  john   SMITH"), QStringLiteral("  John   Smith")},
        {"CapitalizeFullFormatter_CapitalizeFully", QStringLiteral("a\u00A0b"), QStringLiteral("A\u00A0b")},
        {"UppercaseFormatter_Uppercase", QStringLiteral("straße"), QStringLiteral("STRASSE")},
        {"LowercaseFormatter_Lowercase", QStringLiteral("MÜLLER"), QStringLiteral("müller")},
        {"NopFormater_No_Operation", QStringLiteral(" x "), QStringLiteral(" x ")},
    };
    AddressVO r;
    for (const Case& c : cases) {
        ValueFormatter* f = FormatterRegistry::getFormatter(QString::fromLatin1(c.name), QString());
        // An assertion that ends the test, because f is dereferenced on the next line.
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->format(c.in, r), c.out) << c.name << " " << c.in.toStdString();
        // A null input has to come back null, not as an empty string.
        EXPECT_TRUE(f->format(QString(), r).isNull());
    }
}

TEST_F(FormatterTest, RegistryHoldsSharedInstances)
{
    // An unknown or null name gives no formatter at all; there is no fallback to the one that
    // changes nothing.
    EXPECT_EQ(FormatterRegistry::getFormatter(QStringLiteral("nope"), QStringLiteral("1")), nullptr);
    EXPECT_EQ(FormatterRegistry::getFormatter(QString(), QString()), nullptr);
    auto* a = FormatterRegistry::getFormatter(QStringLiteral("Telefon"), QStringLiteral("1;1;1"));
    auto* b = FormatterRegistry::getFormatter(QStringLiteral("Telefon"), QStringLiteral("2;2;2"));
    // Both lookups return the same object, and the second one's parameter replaces the first: a
    // was fetched with "1;1;1" but now reports mode 2. Whoever keeps a formatter from the registry
    // sees the settings of the latest lookup.
    ASSERT_EQ(a, b);
    EXPECT_EQ(static_cast<PhoneNumberFormatter*>(a)->getAreaCodeMode(), 2);
    QStringList text, email;
    for (auto* f : FormatterRegistry::textFormatters())
        text << f->getName();
    for (auto* f : FormatterRegistry::emailFormatters())
        email << f->getName();
    // The formatter that leaves the text unchanged must stay at the head of each list, so the
    // order is checked as well as the size.
    EXPECT_EQ(text.first(), QStringLiteral("NopFormater_No_Operation"));
    EXPECT_EQ(text.size(), 5);
    EXPECT_EQ(email.first(), QStringLiteral("NoOperationEmail_Email_unchanged"));
    EXPECT_EQ(email.size(), 4);
}

TEST_F(FormatterTest, PhoneParameterParsing)
{
    // Fields are country mode, area mode, separator mode, use-default flag and default code. On a
    // fresh formatter "7" and "x" both end as 0. Blanks around the whole parameter are ignored,
    // but the inner one in "1; 2;0" spoils its number and leaves 0. Empty pieces are skipped, so
    // ";;1;;;2;;" reads as "1;2". The flag holds only with a default code after it: "1;2;0;true;"
    // ends as false.
    struct Case { QString before; QString param; int cc, ac, sep; bool use; QString def; } cases[] = {
        {QString(), QStringLiteral("7;x;2"), 0, 0, 2, false, QString()},
        {QString(), QStringLiteral(" 1;2;0;TRUE;+41 "), 1, 2, 0, true, QStringLiteral("+41")},
        {QString(), QStringLiteral("1;2;0;true;"), 1, 2, 0, false, QString()},
        {QString(), QStringLiteral(";;1;;;2;;"), 1, 2, 0, false, QString()},
        {QString(), QStringLiteral("1; 2;0"), 1, 0, 0, false, QString()},
        {QStringLiteral("1;2;2;true;+49"), QStringLiteral("3"), 3, 2, 2, false, QString()},
        {QStringLiteral("1;2;2;true;+49"), QStringLiteral(""), 1, 2, 2, true, QStringLiteral("+49")},
        {QStringLiteral("1;2;2;true;+49"), QString(), 1, 2, 2, true, QStringLiteral("+49")},
    };
    for (const Case& c : cases) {
        PhoneNumberFormatter f;
        // The first call sets up what the second may keep. After "1;2;2;true;+49", the parameter
        // "3" changes the country mode to 3, keeps both other modes at 2 and clears the default
        // code with its flag. An empty or null parameter changes nothing.
        f.setParameter(c.before);
        f.setParameter(c.param);
        EXPECT_EQ(f.getCountryCodeMode(), c.cc) << c.param.toStdString();
        EXPECT_EQ(f.getAreaCodeMode(), c.ac) << c.param.toStdString();
        EXPECT_EQ(f.getSeparatorMode(), c.sep) << c.param.toStdString();
        EXPECT_EQ(f.isUseDefaultCountryCode(), c.use) << c.param.toStdString();
        EXPECT_EQ(f.getDefaultCountryCode(), c.def) << c.param.toStdString();
    }
}

TEST_F(FormatterTest, PhoneLayout)
{
    auto splitter = std::make_shared<FakePhoneSplitter>();
    // A null country or area code stands for a part that the number does not have, which is
    // different from an empty text.
    auto split = [](const char* cc, const char* area, const char* sub) {
        PhoneSplit p;
        p.countryCode = cc ? QString::fromLatin1(cc) : QString();
        p.areaCode = area ? QString::fromLatin1(area) : QString();
        p.subscriberNumber = QString::fromLatin1(sub);
        return p;
    };
    // Keys must equal the formatted text exactly. The area code carries its leading 0 even for
    // "+49 89 123 456", so dropping or bracketing that 0 is left to the formatter.
    splitter->table.insert(QStringLiteral("089 123 456"), split(nullptr, "089", "123 456"));
    splitter->table.insert(QStringLiteral("+49 89 123 456"), split("+49", "089", "123 456"));
    splitter->table.insert(QStringLiteral("0049 89 1"), split("0049", "089", "1"));
    splitter->table.insert(QStringLiteral("++49 0 1"), split("++49", "0", "1"));
    splitter->table.insert(QStringLiteral("49 1"), split("49", nullptr, "1"));
    ParserServices::setPhoneNumberSplitter(splitter);

    // For "2;3;1;false;" and "+49 89 123 456", country mode 2 writes 0049, area mode 3 writes
    // (0)89 and separator mode 1 puts a slash, giving "0049 (0)89/123 456". Area mode 2 drops the
    // 0 only beside a country code: "+49 (89) 1", but "(089) 123 456" without one. An area code of
    // just "0" stays as it is. A default code is inserted as written, so country mode 2 still
    // gives "+41 089 123 456".
    struct Case { QString param; QString in; QString out; } cases[] = {
        {QStringLiteral("1;1;0;true;+49"), QStringLiteral("089 123 456"), QStringLiteral("+49 89 123 456")},
        {QStringLiteral("2;3;1;false;"), QStringLiteral("+49 89 123 456"), QStringLiteral("0049 (0)89/123 456")},
        {QStringLiteral("0;0;2"), QStringLiteral("089 123 456"), QStringLiteral("089-123 456")},
        {QStringLiteral("1;2;0"), QStringLiteral("0049 89 1"), QStringLiteral("+49 (89) 1")},
        {QStringLiteral("1;2;0"), QStringLiteral("089 123 456"), QStringLiteral("(089) 123 456")},
        {QStringLiteral("3;4;0"), QStringLiteral("0049 89 1"), QStringLiteral("49 (089) 1")},
        {QStringLiteral("1;2;0"), QStringLiteral("++49 0 1"), QStringLiteral("++49 0 1")},
        {QStringLiteral("2;3;0"), QStringLiteral("++49 0 1"), QStringLiteral("0049 0 1")},
        {QStringLiteral("3;0;0"), QStringLiteral("++49 0 1"), QStringLiteral("49 0 1")},
        {QStringLiteral("1;0;0"), QStringLiteral("49 1"), QStringLiteral("+49 1")},
        {QStringLiteral("2;0;0;true;+41"), QStringLiteral("089 123 456"), QStringLiteral("+41 089 123 456")},
        {QStringLiteral("2;3;1;true;+49"), QStringLiteral("hotline"), QStringLiteral("hotline")},
    };
    AddressVO r;
    // "hotline" is not in the splitter's table, so its split has neither country code nor area
    // code; the text must come back without the default +49 in front.
    for (const Case& c : cases) {
        PhoneNumberFormatter f;
        f.setParameter(c.param);
        EXPECT_EQ(f.format(c.in, r), c.out) << c.param.toStdString() << " " << c.in.toStdString();
    }
    // The parameter and number below are those of the first table row, which gave "+49 89 123 456"
    // while the splitter was installed.
    ParserServices::setPhoneNumberSplitter(nullptr);
    PhoneNumberFormatter f;
    f.setParameter(QStringLiteral("1;1;0;true;+49"));
    EXPECT_EQ(f.format(QStringLiteral("089 123 456"), r), QStringLiteral("089 123 456")) << "no splitter: unchanged";
}

TEST_F(FormatterTest, EmailDisplayForms)
{
    struct Case { const char* formatter; const char* first; const char* last; QString out; } cases[] = {
        {"NoOperationEmail_Email_unchanged", "Jane", "Doe", QStringLiteral("jane@example.com")},
        {"BracketEmailFormatter_E_Mail", nullptr, nullptr, QStringLiteral("<jane@example.com>")},
        {"FirstnameLastnameEmailFormatter_Firstname_Lastname", "Jane", "Doe", QStringLiteral("Jane Doe <jane@example.com>")},
        {"FirstnameLastnameEmailFormatter_Firstname_Lastname", nullptr, "Doe", QStringLiteral("Doe <jane@example.com>")},
        {"FirstnameLastnameEmailFormatter_Firstname_Lastname", nullptr, nullptr, QStringLiteral("<jane@example.com>")},
        {"LastnameFirstnameEmailFormatter_Lastname_Firstname", "Jane", "Doe", QStringLiteral("Doe, Jane <jane@example.com>")},
        {"LastnameFirstnameEmailFormatter_Lastname_Firstname", nullptr, "Doe", QStringLiteral("Doe, <jane@example.com>")},
        {"LastnameFirstnameEmailFormatter_Lastname_Firstname", "Jane", nullptr, QStringLiteral("Jane <jane@example.com>")},
    };
    auto finder = std::make_shared<FakeEmailFinder>();
    // The answer has blanks around it on purpose; the expected outputs show that they are trimmed
    // before the address is used.
    finder->table.insert(QStringLiteral("Jane Doe <jane@example.com>"), QStringLiteral(" jane@example.com "));
    ParserServices::setEmailAddressFinder(finder);
    for (const Case& c : cases) {
        AddressVO r;
        // fromLatin1 turns a null pointer into a null QString, so nullptr in the table means that
        // the record has no such name.
        r.setFirst_Name(QString::fromLatin1(c.first));
        r.setLast_Name(QString::fromLatin1(c.last));
        ValueFormatter* f = FormatterRegistry::getFormatter(QString::fromLatin1(c.formatter), QString());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->format(QStringLiteral("Jane Doe <jane@example.com>"), r), c.out) << c.formatter;
        // Text in which no address is found comes back exactly as given, its blanks and its
        // nullness included.
        for (const QString& unchanged : {QStringLiteral("see website"), QStringLiteral("   "), QString()}) {
            EXPECT_EQ(f->format(unchanged, r), unchanged);
            EXPECT_EQ(f->format(unchanged, r).isNull(), unchanged.isNull());
        }
    }
    // Brackets are removed only as a pair; a single "<" must not be taken for both the opening and
    // the closing one.
    EXPECT_EQ(EmailFormatterBase::stripBrackets(QStringLiteral("<")), QStringLiteral("<"));
    EXPECT_EQ(EmailFormatterBase::stripBrackets(QStringLiteral("<a>")), QStringLiteral("a"));
}

TEST_F(FormatterTest, EmailFormattersAskTheParserWithTheTrimmedValue)
{
    AddressVO r;
    ValueFormatter* f = FormatterRegistry::getFormatter(QStringLiteral("BracketEmailFormatter_E_Mail"), QString());
    ASSERT_NE(f, nullptr);
    // No parser installed: nothing is recognised, nothing changes.
    EXPECT_EQ(f->format(QStringLiteral("a@b.de"), r), QStringLiteral("a@b.de"));

    auto finder = std::make_shared<FakeEmailFinder>();
    finder->table.insert(QStringLiteral("Mail: info@müller.de"), QStringLiteral("info@müller.de"));
    // This answer already has its brackets, so the formatter has to strip them before it adds its
    // own.
    finder->table.insert(QStringLiteral("<x@y.de>"), QStringLiteral("<x@y.de>"));
    finder->table.insert(QStringLiteral("only blanks"), QStringLiteral("   "));
    // f was fetched and used before this finder existed, yet the calls below reach it. The service
    // is therefore looked up when formatting, not when the formatter is created.
    ParserServices::setEmailAddressFinder(finder);
    EXPECT_EQ(f->format(QStringLiteral("  Mail: info@müller.de \t"), r), QStringLiteral("<info@müller.de>"));
    EXPECT_EQ(f->format(QStringLiteral("<x@y.de>"), r), QStringLiteral("<x@y.de>")) << "brackets not doubled";
    // An address made of blanks counts as not found, so no "<>" is produced.
    EXPECT_EQ(f->format(QStringLiteral("only blanks"), r), QStringLiteral("only blanks"));
    EXPECT_EQ(f->format(QStringLiteral("   "), r), QStringLiteral("   "));
    // The list proves three things at once: the text is trimmed before the question, each value is
    // asked about once, and the order of calls is kept.
    EXPECT_EQ(finder->asked, (QStringList{QStringLiteral("Mail: info@müller.de"), QStringLiteral("<x@y.de>"),
                                          QStringLiteral("only blanks")}))
        << "a blank value is not handed on";
}
