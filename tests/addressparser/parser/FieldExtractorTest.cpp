/*
 * Runs the field extractors on short labelled texts and compares what they write into an
 * AddressVO. An extractor looks for one of its labels, takes the text after it up to a stop label,
 * and writes the result to the column named in the call. The returned bool tells whether a label
 * was found, not whether a usable value followed. The last test drives the name and ZIP/city
 * extractors, for which it sets up service providers and a shared preference store first.
 */
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/FieldExtractor.h"
#include "util/KvException.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldExtractor, ValueAfterTheFirstIdentifierFound)
{
    ValueExtractor x;
    struct Case {
        const char* text;
        QStringList ids;
        QStringList stops;
        const char* value; // nullptr: absent
    };
    // The order of the identifier list decides, not the position in the text: "Ort:" is listed
    // first and wins although "PLZ:" stands earlier. A stop glued to the value, as in "12345Ort:",
    // does not end it, and "Name:" is not found inside "Vorname:". A label followed by blanks
    // gives an empty value, a text without the label a null one.
    const Case cases[] = {
        {"PLZ: 12345 Ort: Berlin", {"Ort:", "PLZ:"}, {}, "Berlin"},
        {"PLZ: 12345 Ort: Berlin", {"PLZ:"}, {"Ort:"}, "12345"},
        {"PLZ: 12345Ort: Berlin", {"PLZ:"}, {"Ort:"}, "12345Ort: Berlin"},
        {"Vorname: Hans", {"Name:"}, {}, nullptr},
        {"  Name:  ", {"Name:"}, {}, ""},
        {"   ", {"Name:"}, {}, nullptr},
    };
    for (const Case& c : cases) {
        const QString got = x.extractAfterLabel(c.text, &c.ids, c.stops.isEmpty() ? nullptr : &c.stops);
        EXPECT_EQ(got, c.value ? QString::fromUtf8(c.value) : QString()) << c.text;
        // QString compares null and empty as equal, so the check above cannot tell an absent value
        // from an empty one; this one does.
        EXPECT_EQ(got.isNull(), c.value == nullptr) << c.text;
    }
    EXPECT_TRUE(x.extractAfterLabel(QString(), &cases[0].ids, nullptr).isNull());
    // A null text is answered with a null value, but a null identifier list throws.
    EXPECT_THROW(x.extractAfterLabel("a", nullptr, nullptr), IllegalStateException);
}

TEST(FieldExtractor, ValueExtractorWritesAndClears)
{
    ValueExtractor x;
    AddressVO record;
    record.setCity("Alt");
    const QStringList ids{"Ort:"};
    EXPECT_TRUE(x.extract("Ort: Berlin", &ids, nullptr, record, "AddressVO_City"));
    EXPECT_EQ(record.getCity(), "Berlin");
    // A label without a value still counts as found and resets the field to null, so the earlier
    // "Berlin" does not survive.
    EXPECT_TRUE(x.extract("Ort:", &ids, nullptr, record, "AddressVO_City"));
    EXPECT_TRUE(record.getCity().isNull());
    EXPECT_FALSE(x.extract("Stadt: Bonn", &ids, nullptr, record, "AddressVO_City"));
}

} // namespace

#include "addressparser/parser/ExtractorFactory.h"
#include "addressparser/parser/NameExtractor.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/PatternSource.h"
#include "addressparser/parser/StreetExtractor.h"
#include "addressparser/parser/ZipCityExtractor.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include "TestSupport.h"

namespace {

TEST(StreetExtractor, BestRuleGivesStreetAndNumber)
{
    StreetExtractor x;
    const QStringList ids{"Straße:"};
    struct Case {
        const char* text;
        const char* street;
        const char* number;
    };
    // The number may follow the street, with a letter suffix as in "12 b", or precede it as in
    // "455 Market Street". Digits alone are neither street nor number.
    const Case cases[] = {
        {"Straße: Hauptstr. 5", "Hauptstr.", "5"},
        {"Straße: Karl-Marx-Allee 12 b", "Karl-Marx-Allee", "12 b"},
        {"Straße: 455 Market Street", "Market Street", "455"},
        {"Straße: Am Markt", "Am Markt", nullptr},
        {"Straße: 12345", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        AddressVO record;
        // The old values show that a match overwrites both fields: "Am Markt" has no number, so
        // the "9" must become null.
        record.setStreet1("alt");
        record.setstreet1HouseNumber("9");
        EXPECT_TRUE(x.extract(c.text, &ids, nullptr, record, "AddressVO_Street1_With_Number")) << c.text;
        EXPECT_EQ(record.getStreet1(), c.street ? QString::fromUtf8(c.street) : QString()) << c.text;
        EXPECT_EQ(record.getstreet1HouseNumber(), c.number ? QString::fromUtf8(c.number) : QString()) << c.text;
    }
    AddressVO record;
    // The column name selects the target pair, so Street2 is filled here and Street1 stays null.
    EXPECT_TRUE(x.extract("Straße: Hauptstr. 5", &ids, nullptr, record, "AddressVO_Street2_With_Number"));
    EXPECT_EQ(record.getStreet2(), "Hauptstr.");
    EXPECT_EQ(record.getstreet2HouseNumber(), "5");
    EXPECT_TRUE(record.getStreet1().isNull());
    EXPECT_EQ(record.getSchema(), QStringList({"STR", "STR_NR"}));
    EXPECT_FALSE(x.extract("Ort: Bonn", &ids, nullptr, record, "AddressVO_Street2_With_Number"));
}

TEST(StreetExtractor, FiveRulesFromTheHiddenPatterns)
{
    const AddressRuleList& rules = StreetExtractor::streetRules();
    // Stops the test here on a wrong count, because rules[3] is read below without a range check.
    ASSERT_EQ(rules.size(), 5u);
    for (size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(rules[i]->nr(), QString::number(int(i)));
        EXPECT_TRUE(rules[i]->hasGroup("STR")) << i;
    }
    EXPECT_EQ(rules[0]->patternPtr(), rules[3]->patternPtr()) << "one text, one cached pattern";
    // The macros are replaced by the two sub-patterns.
    const QString expanded = StreetExtractor::expandMacros("({STR}{$G_STR}) ({STR_NR}{$G_STR_NR})");
    EXPECT_FALSE(expanded.contains("{$G_"));
    EXPECT_TRUE(expanded.contains(PatternSource::text("fieldStreetName")));
    EXPECT_TRUE(expanded.contains(PatternSource::text("fieldHouseNumber")));
}

TEST(ExtractorFactory, CreatesByNumber)
{
    EXPECT_TRUE(dynamic_cast<ValueExtractor*>(ExtractorFactory::create(1).get()));
    EXPECT_TRUE(dynamic_cast<NameExtractor*>(ExtractorFactory::create(2).get()));
    EXPECT_TRUE(dynamic_cast<StreetExtractor*>(ExtractorFactory::create(3).get()));
    EXPECT_THROW(ExtractorFactory::create(4), IllegalArgumentException);
}

TEST(StepExtractors, NameAndZipCityThroughTheirSteps)
{
    testsupport::ScopedWorkDir dir;
    ParserServiceProviders::install();
    auto store = std::make_shared<PreferenceStore>();
    store->setValue(QStringLiteral("language"), QStringLiteral("de"));
    store->setValue(QStringLiteral("parser.guess.state"), true);
    PreferenceStoreFile::setPreferenceStoreForTesting(store);

    AddressVO record;
    const QStringList nameIds{"Name:"};
    const QStringList stops{"Firma:"};
    // The stop "Firma:" ends the value, and the salutation "Herr" goes into neither name field.
    EXPECT_TRUE(NameExtractor().extract("Name: Herr Hans Meier Firma: X", &nameIds, &stops, record, "Extractor_Name"));
    EXPECT_EQ(record.getLast_Name(), "Meier");
    EXPECT_EQ(record.getFirst_Name(), "Hans");

    const QStringList zipIds{"PLZ/Ort:"};
    record.setCity("Bonn");
    EXPECT_TRUE(ZipCityExtractor().extract("PLZ/Ort: 80331 München", &zipIds, nullptr, record, "Extractor_ZipCity"));
    EXPECT_EQ(record.getZip(), "80331");
    EXPECT_EQ(record.getCity(), "Bonn"); // only empty fields are filled
    // The store is shared static state; without this reset later tests would run with these
    // preferences.
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
}

} // namespace
