/*
 * Exercises the store that holds the label texts of the address fields, loads and saves them as
 * XML in one preference, and uses them to take labelled values out of text lines. FieldStore works
 * on a store and preferences of its own, Extraction adds a document with labels, and ParseStage
 * goes through the shared instance and the real parsers. The document is read once; after that the
 * lists in memory count until rereadIdentifiers() is called. Lines whose value was taken are
 * recognised by code 17.
 */
#include "addressparser/extractfields/ExtractFieldsStage.h"
#include "addressparser/extractfields/ExtractorField.h"
#include "addressparser/extractfields/ExtractorFieldsStore.h"
#include "addressparser/extractfields/ExtractorFieldsXml.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/FieldExtractor.h"
#include "addressparser/parser/GermanAddressParser.h"
#include "addressparser/parser/InternationalAddressParser.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/TextLines.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Preference that holds the whole XML document with the labels.
const QString kKey = QStringLiteral("extractor_fields");

QString doc(const QString& parts)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<item>") + parts + QStringLiteral("</item>");
}

// The texts go in unescaped, so a label with < or & would break the document. An empty list gives
// a part without identifiers.
QString part(const char* id, const QStringList& identifiers)
{
    QString text = QStringLiteral("<part addressModelField=\"%1\">").arg(QLatin1String(id));
    for (const QString& identifier : identifiers)
        text += QStringLiteral("<identifier>") + identifier + QStringLiteral("</identifier>");
    return text + QStringLiteral("</part>");
}

class FieldStore : public ::testing::Test {
protected:
    // The store owns the returned field. Use idsOf() with known ids only, since getField() answers
    // nullptr for others and the result is dereferenced at once.
    ExtractorField* field(const char* id) { return m_fields.getField(QLatin1String(id)); }
    QStringList idsOf(const char* id) { return field(id)->getIdentifiers(); }

    // A private store per test, so labels set by one test do not show up in the next.
    ExtractorFieldsStore m_fields;
    PreferenceStore m_prefs;
};

TEST(ExtractorFieldModel, EqualityHashAndText)
{
    ExtractorField a(QStringLiteral("AddressVO_Zip"), nullptr);
    ExtractorField b(QStringLiteral("AddressVO_Zip"), nullptr);
    ExtractorField none{QString(), nullptr};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == none);
    // 31 plus the id's string hash (s[0]*31^(n-1) + ... + s[n-1], 32 bits).
    EXPECT_EQ(a.hashCode(), 109943150);
    // A null id adds nothing to the hash, which leaves the 31.
    EXPECT_EQ(none.hashCode(), 31);
    EXPECT_EQ(a.toString(), "AddressVO_Zip -> {}");
    a.setIdentifiers(QStringList{"PLZ:", "Zip:"});
    EXPECT_EQ(a.toString(), "AddressVO_Zip -> {PLZ:, Zip:}");
    // A missing list is refused before anything changes; the next check shows that the old labels
    // are still there.
    EXPECT_THROW(a.setIdentifiers(std::nullopt), IllegalStateException);
    EXPECT_EQ(a.getIdentifiers(), (QStringList{"PLZ:", "Zip:"}));
}

TEST_F(FieldStore, TwentyThreeFieldsInFixedOrderEachWithItsOwnExtractor)
{
    const QList<ExtractorField*> fields = m_fields.fields();
    ASSERT_EQ(fields.size(), 23);
    EXPECT_EQ(fields.first()->getId(), "Extractor_Address");
    EXPECT_EQ(fields.at(5)->getId(), "Extractor_Name");
    EXPECT_EQ(fields.last()->getId(), "AddressVO_Web_Site");
    for (int i = 0; i < fields.size(); ++i) {
        // fieldIds() and fields() must agree index by index.
        EXPECT_EQ(fields.at(i)->getId(), ExtractorFieldsStore::fieldIds().at(i));
        ASSERT_NE(fields.at(i)->getExtractor(), nullptr);
        // Comparing with the earlier fields covers each pair once, 253 pairs for 23 fields.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(fields.at(i)->getExtractor(), fields.at(j)->getExtractor());
    }
    EXPECT_EQ(m_fields.getField(QStringLiteral("AddressVO_Department")), nullptr);
    EXPECT_EQ(m_fields.getField(QString()), nullptr);
}

TEST_F(FieldStore, AbsentOrEmptyPreferenceLeavesFieldsEmptyAndNotLoaded)
{
    // The null string stands for a preference that was never set, so it has to come first: once
    // the empty text is stored, that state is gone.
    for (const QString& value : {QString(), QStringLiteral("")}) {
        if (!value.isNull())
            m_prefs.setValue(kKey, value);
        const QList<ExtractorField*> fields = m_fields.getFields(m_prefs);
        ASSERT_EQ(fields.size(), 23);
        for (ExtractorField* f : fields)
            EXPECT_TRUE(f->getIdentifiers().isEmpty()) << f->getId().toStdString();
        // Nothing was read, so the store stays open for a later read when the preference has
        // content.
        EXPECT_FALSE(m_fields.isLoaded());
        // True although all lists are empty. After writing equally empty lists the answer is
        // false, so it does not depend on the lists alone.
        EXPECT_TRUE(m_fields.hasOtherIdentifiers());
    }
}

TEST_F(FieldStore, ReadingPartsIgnoresUnknownAndLaterPartWins)
{
    // Besides valid parts the document has an unknown field, a part without the attribute, a
    // second part for the city, an element of another name and an empty label. The second city
    // part replaces the first instead of adding to it, and the empty label is kept as an entry.
    m_prefs.setValue(kKey, doc(part("AddressVO_Zip", {"PLZ:"}) + part("AddressVO_Department", {"Abteilung:"}) +
                               QStringLiteral("<part><identifier>Ohne:</identifier></part>") +
                               part("AddressVO_City", {"Ort:"}) + part("AddressVO_City", {"Stadt:", "City:"}) +
                               QStringLiteral("<other addressModelField=\"AddressVO_Fax\"><identifier>F</identifier></other>") +
                               part("AddressVO_Phone", {""})));
    m_fields.readIdentifiers(m_prefs);
    EXPECT_TRUE(m_fields.isLoaded());
    EXPECT_EQ(idsOf("AddressVO_Zip"), QStringList{"PLZ:"});
    EXPECT_EQ(idsOf("AddressVO_City"), (QStringList{"Stadt:", "City:"}));
    EXPECT_TRUE(idsOf("AddressVO_Fax").isEmpty());
    int withIds = 0;
    for (ExtractorField* f : m_fields.fields())
        withIds += f->getIdentifiers().isEmpty() ? 0 : 1;
    EXPECT_EQ(withIds, 3); // Zip, City and the phone's empty entry
    // The others of the zip field: every other field's labels in field order.
    EXPECT_EQ(m_fields.otherIdentifiers(field("AddressVO_Zip")), (QStringList{"Stadt:", "City:", ""}));

    // Once loaded, the lists in memory are the reference.
    m_prefs.setValue(kKey, doc(part("AddressVO_Zip", {"Postleitzahl:"})));
    // The store is already loaded, so this call leaves the new document unread.
    m_fields.readIdentifiers(m_prefs);
    EXPECT_EQ(idsOf("AddressVO_Zip"), QStringList{"PLZ:"});
    // The mapping table reads the document again once per run.
    m_fields.rereadIdentifiers(m_prefs);
    EXPECT_EQ(idsOf("AddressVO_Zip"), QStringList{"Postleitzahl:"});
    // The new document has no part for the city, and a field that is absent from it keeps its
    // labels.
    EXPECT_EQ(idsOf("AddressVO_City"), (QStringList{"Stadt:", "City:"}));
}

// Broken XML raises no exception and leaves the lists empty. Because the store then counts as
// loaded, a further readIdentifiers() does not try again.
TEST_F(FieldStore, UnreadableTextStillCountsAsLoaded)
{
    m_prefs.setValue(kKey, QStringLiteral("<item><part"));
    m_fields.readIdentifiers(m_prefs);
    EXPECT_TRUE(m_fields.isLoaded());
    EXPECT_TRUE(idsOf("AddressVO_Zip").isEmpty());
}

TEST_F(FieldStore, WritingGivesAllPartsAndRoundTrips)
{
    // Written without a read before it: all 23 parts must appear even when no field has a label.
    m_fields.writeIdentifiers(m_prefs);
    const QString empty = m_prefs.getString(kKey);
    // The settings writer ends its lines as it always does.
    EXPECT_TRUE(empty.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    EXPECT_TRUE(empty.contains(QStringLiteral("\n<item>")));
    EXPECT_EQ(empty.count(QStringLiteral("<part addressModelField=")), 23);
    EXPECT_FALSE(empty.contains(QStringLiteral("identifier")));
    EXPECT_FALSE(m_fields.hasOtherIdentifiers());

    // The second label holds characters that are special in XML; it only survives the round trip
    // if the writer escapes them.
    field("AddressVO_Last_Name")->setIdentifiers(QStringList{"Nachname:", "Name <&>"});
    field("AddressVO_Email")->setIdentifiers(QStringList{"E-Mail:"});
    m_fields.writeIdentifiers(m_prefs);
    EXPECT_EQ(m_prefs.getString(kKey).count(QStringLiteral("<part ")), 23);

    // A new store has nothing in memory, so its labels can only come from the preference.
    ExtractorFieldsStore fresh;
    fresh.readIdentifiers(m_prefs);
    for (ExtractorField* f : m_fields.fields())
        EXPECT_EQ(fresh.getField(f->getId())->getIdentifiers(), f->getIdentifiers()) << f->getId().toStdString();
}

TEST_F(FieldStore, AddIdentifierKeepsEachLabelWithOneField)
{
    ExtractorField* phone = field("AddressVO_Phone");
    ExtractorField* fax = field("AddressVO_Fax");
    // The first call adds the label. The second is a repeat for the same field, and the third
    // fails because the phone already holds it. "tel:" differs in case and is accepted for the
    // fax. Empty and null labels and a null field are ignored.
    m_fields.addIdentifier(QStringLiteral("Tel:"), phone);
    m_fields.addIdentifier(QStringLiteral("Tel:"), phone);
    m_fields.addIdentifier(QStringLiteral("Tel:"), fax);
    m_fields.addIdentifier(QStringLiteral("tel:"), fax);
    m_fields.addIdentifier(QStringLiteral(""), fax);
    m_fields.addIdentifier(QString(), fax);
    m_fields.addIdentifier(QStringLiteral("X"), nullptr);
    EXPECT_EQ(phone->getIdentifiers(), QStringList{"Tel:"});
    EXPECT_EQ(fax->getIdentifiers(), QStringList{"tel:"});
}

TEST_F(FieldStore, SetUniqueIdentifiersDropsWhatOthersHold)
{
    ExtractorField* phone = field("AddressVO_Phone");
    ExtractorField* fax = field("AddressVO_Fax");
    phone->setIdentifiers(QStringList{"Tel:"});
    fax->setIdentifiers(QStringList{"Fax:"});

    m_fields.setUniqueIdentifiers(QStringList{"Fax:", "Telefax:", "Telefax:", "Tel:"}, fax);
    // Only labels held by other fields are dropped, here "Tel:". The field's own "Fax:" is no
    // conflict, and the repeated "Telefax:" stays twice because the list is not checked against
    // itself.
    EXPECT_EQ(fax->getIdentifiers(), (QStringList{"Fax:", "Telefax:", "Telefax:"}));

    m_fields.setUniqueIdentifiers(QStringList{"Tel:"}, fax);
    // The call replaces the list even when nothing is left of the new one; the old labels do not
    // come back.
    EXPECT_TRUE(fax->getIdentifiers().isEmpty());

    fax->setIdentifiers(QStringList{"Fax:"});
    // Here a missing list clears the field, whereas ExtractorField::setIdentifiers() throws for
    // it.
    m_fields.setUniqueIdentifiers(std::nullopt, fax);
    EXPECT_TRUE(fax->getIdentifiers().isEmpty());
    // Without a field there is nothing to set, and the call must simply return.
    m_fields.setUniqueIdentifiers(QStringList{"A"}, nullptr);
    EXPECT_EQ(phone->getIdentifiers(), QStringList{"Tel:"});
}

// Puts the document into the preferences but does not load it, so a test can see whether
// extraction triggers the read. The city also has an empty label, which must not match: otherwise
// a line such as "Hallo Welt" would be taken.
class Extraction : public FieldStore {
protected:
    void SetUp() override
    {
        m_prefs.setValue(kKey, doc(part("AddressVO_Last_Name", {"Nachname:"}) + part("AddressVO_City", {"Ort:", ""})));
    }
    std::shared_ptr<TextLines> lines(const QStringList& texts)
    {
        auto l = std::make_shared<TextLines>();
        l->setLines(texts);
        return l;
    }
};

TEST_F(Extraction, SwitchOffLeavesRecordAndLinesUntouched)
{
    // Unset comes first for the same reason as above. "TRUE " with its trailing blank does not
    // switch the stage on.
    for (const QString& value : {QString(), QStringLiteral("false"), QStringLiteral("TRUE ")}) {
        if (!value.isNull())
            m_prefs.setValue(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED"), value);
        AddressVO record;
        auto l = lines({QStringLiteral("Nachname: M\u00fcller")});
        m_fields.extractFields(m_prefs, record, *l);
        EXPECT_TRUE(record.getLast_Name().isNull());
        EXPECT_EQ(l->getLine(0)->getCode(), 0);
        EXPECT_FALSE(m_fields.isLoaded()); // not even read
    }
}

TEST_F(Extraction, SwitchOnTakesLabelledValuesFromUnclassifiedLinesOnly)
{
    m_prefs.setValue(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED"), true);
    AddressVO record;
    auto l = lines({QString::fromUtf8("Nachname: M\u00fcller"), QStringLiteral("Nachname: Schmidt"),
                    QStringLiteral("Ort: Bonn Nachname: Meier"), QStringLiteral("Hallo Welt")});
    // The second line is classified before the run, so neither its value "Schmidt" nor its code
    // may be touched.
    l->setCode(l->getLine(1), ClassifiedLine::Name);
    m_fields.extractFields(m_prefs, record, *l);
    // Line 3 feeds both fields; the last name stops before nothing, the city
    // ends before the other field's label.
    EXPECT_EQ(record.getLast_Name(), "Meier");
    EXPECT_EQ(record.getCity(), "Bonn");
    EXPECT_EQ(l->getLine(0)->getCode(), 17);
    EXPECT_EQ(l->getLine(1)->getCode(), ClassifiedLine::Name);
    EXPECT_EQ(l->getLine(2)->getCode(), 17);
    EXPECT_EQ(l->getLine(3)->getCode(), 0);

    AddressVO single;
    auto one = lines({QString::fromUtf8("Nachname: M\u00fcller")});
    m_fields.extractFields(m_prefs, single, *one);
    EXPECT_EQ(single.getLast_Name(), QString::fromUtf8("M\u00fcller"));
    EXPECT_EQ(one->getLine(0)->getCode(), 17);
}

// The parse thread extracts while the GUI replaces the labels: each run
// sees one whole state of the lists, before or after a change.
TEST_F(Extraction, ExtractionOnAnotherThreadSeesWholeLabelLists)
{
    m_prefs.setValue(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED"), true);
    // Loaded before the thread starts, so no extraction reads the document while the labels are
    // being replaced.
    m_fields.readIdentifiers(m_prefs);
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::atomic<int> runs{0};
    std::thread parse([&] {
        for (; !stop; ++runs) {
            AddressVO record;
            // The last name holds one of the two labels at any time, so exactly one of these lines
            // must be taken. None would mean an emptied list was seen during a change, two a mix
            // of the old and the new one.
            auto l = lines({QStringLiteral("Nachname: Meier"), QStringLiteral("Familienname: Meier")});
            m_fields.extractFields(m_prefs, record, *l);
            const int taken = (l->getLine(0)->getCode() == 17 ? 1 : 0) + (l->getLine(1)->getCode() == 17 ? 1 : 0);
            if (taken != 1 || record.getLast_Name() != QLatin1String("Meier"))
                ++bad;
        }
    });
    ExtractorField* last = field("AddressVO_Last_Name");
    // Makes at least 300 changes and goes on until 100 extractions are done, so both sides really
    // overlap even if the thread starts late. Odd rounds set "Familienname:", even ones
    // "Nachname:".
    for (int i = 0; i < 300 || runs < 100; ++i)
        m_fields.setUniqueIdentifiers(QStringList{i % 2 ? QStringLiteral("Familienname:") : QStringLiteral("Nachname:")}, last);
    // The flag must be set before join(), as the thread's loop ends on nothing else. The failures
    // are counted there and checked here once it has ended.
    stop = true;
    parse.join();
    EXPECT_EQ(bad.load(), 0);
}

// Works on state shared by the whole process: the installed providers, the shared store and the
// preference store for tests. SetUp() and TearDown() therefore both reset it.
class ParseStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParserServiceProviders::install();
        ExtractFieldsStage::install();
        // A store still loaded from an earlier test would keep its labels and pass over the
        // document set below.
        ExtractorFieldsStore::instance().reset();
        m_store = std::make_shared<PreferenceStore>();
        m_store->setValue(QStringLiteral("language"), QStringLiteral("de"));
        for (const char* key : {"parser.address.active", "parser.phone.active", "parser.email.active"})
            m_store->setValue(QLatin1String(key), true);
        m_store->setValue(kKey, doc(part("AddressVO_Job_Title", {"Abteilung:"})));
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
    }
    void TearDown() override
    {
        // Takes the test preferences out again and forgets the labels read from them, so later
        // tests do not inherit either.
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
        ExtractorFieldsStore::instance().reset();
    }

    testsupport::ScopedWorkDir m_dir;
    std::shared_ptr<PreferenceStore> m_store;
};

TEST_F(ParseStage, BothVariantsRunTheStageOnlyWhenSwitchedOn)
{
    for (int variant = 0; variant < 2; ++variant) {
        // Off runs before on for each parser, with a new parser and record each time, so a title
        // found in the first run cannot leak into the second.
        for (bool on : {false, true}) {
            m_store->setValue(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED"), on);
            std::unique_ptr<AddressTextParser> parser;
            if (variant == 0)
                parser = std::make_unique<GermanAddressParser>();
            else
                parser = std::make_unique<InternationalAddressParser>();
            AddressVO record;
            record.setLines({QStringLiteral("Abteilung: Einkauf und Logistik")});
            parser->parse(nullptr, m_store.get(), &record);
            // The parser leaves its lines in the record, and their codes show whether the stage
            // took the line.
            auto lines = std::dynamic_pointer_cast<TextLines>(record.getTextLines());
            ASSERT_TRUE(lines) << variant;
            if (on) {
                EXPECT_EQ(record.getJob_Title(), "Einkauf und Logistik") << variant;
                EXPECT_EQ(lines->getLine(0)->getCode(), 17) << variant;
            } else {
                // Only the stage's own result is ruled out. The parser may still fill the title or
                // classify the line by its own means, so neither is expected to be empty or zero.
                EXPECT_NE(record.getJob_Title(), "Einkauf und Logistik") << variant;
                EXPECT_NE(lines->getLine(0)->getCode(), 17) << variant;
            }
        }
    }
}

} // namespace
