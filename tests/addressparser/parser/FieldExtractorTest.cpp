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
        EXPECT_EQ(got.isNull(), c.value == nullptr) << c.text;
    }
    EXPECT_TRUE(x.extractAfterLabel(QString(), &cases[0].ids, nullptr).isNull());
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
    EXPECT_TRUE(x.extract("Ort:", &ids, nullptr, record, "AddressVO_City"));
    EXPECT_TRUE(record.getCity().isNull());
    EXPECT_FALSE(x.extract("Stadt: Bonn", &ids, nullptr, record, "AddressVO_City"));
}

} // namespace
