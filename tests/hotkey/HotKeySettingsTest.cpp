/*
 * Follows a hot-key entry from its stored XML text to the id it would be registered under, without
 * starting the hot keys. The store writes the list of entries into one preference value and reads
 * it back, and the definition class turns a single part element into an entry. The manager's
 * tables then translate modifier and key names into codes, which are packed into one id. Storing
 * is lenient and registering is strict: unknown or absent names survive saving and loading and are
 * dropped only by the selection before a registration. Every test that needs a preference store
 * builds its own.
 */
#include "hotkey/HotKeyApplicationLookup.h"
#include "hotkey/HotKeyApplicationStore.h"
#include "hotkey/HotKeyDefinition.h"
#include "hotkey/HotKeyManager.h"
#include "hotkey/HotKeyPreferenceKeys.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/XmlMemento.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A nullptr becomes a null QString and "" an empty one. The difference counts here: the store
// leaves out null texts, and equality keeps the two apart.
HotKeyApplication entry(const char* app, const char* modifier, const char* key, bool enabled)
{
    auto text = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
    return HotKeyApplication(text(app), text(modifier), text(key), enabled);
}

TEST(HotKeyManagerTest, IdsOfNamedKeys)
{
    struct Row {
        const char* modifier;
        const char* key;
        qint64 id;
    };
    // The modifier sits in the low 16 bits and the key code above it: STRG+A is 65 × 65536 + 2 =
    // 4259842, and WIN+Space is 32 × 65536 + 8 = 2097160.
    const Row rows[] = {
        {"STRG", "F5", 7602178},
        {"STRG", "A", 4259842},
        {"WIN", "Space", 2097160},
        {"WIN", "F12", (qint64(123) << 16) | 8},
        {"STRG", "0", (qint64(48) << 16) | 2},
        {"STRG", "Return", (qint64(13) << 16) | 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const auto id = HotKeyManager::hotKeyId(entry("App", row.modifier, row.key, true));
        // An unknown name gives an empty optional, so this has to stop the test before the value
        // is read below.
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(*id, row.id);
    }
    // Names are exact: neither case nor the other table matches.
    for (const auto& [modifier, key] : {std::pair{"strg", "F5"}, {"STRG", "f5"}, {"ALT", "F5"}, {"STRG", "STRG"},
                                        {"STRG", ""}, {"", "F5"}})
        EXPECT_FALSE(HotKeyManager::hotKeyId(entry("App", modifier, key, true))) << modifier << "+" << key;
    EXPECT_FALSE(HotKeyManager::hotKeyId(entry("App", "STRG", nullptr, true)));

    // The negative value keeps its sign and does not turn into a large positive id.
    EXPECT_EQ(HotKeyManager::idFromLibrary(-2), -2);
}

TEST(HotKeyManagerTest, TablesInOfferedOrderAndBothWays)
{
    const QList<int> codes = HotKeyManager::getKeyCodes();
    ASSERT_EQ(codes.size(), 52);
    EXPECT_EQ(codes.mid(0, 2), (QList<int>{112, 113}));
    // Index 11 is F12 with 123. Space, Escape, Tab and Return follow as 32, 27, 9 and 13, and then
    // the digits begin at 48.
    EXPECT_EQ(codes.mid(11, 6), (QList<int>{123, 32, 27, 9, 13, 48}));
    EXPECT_EQ(codes.last(), 90);
    const QStringList names = HotKeyManager::getKeyNames();
    ASSERT_EQ(names.size(), 52);
    // Code and name at the same index belong together, and each lookup must undo the other. The
    // size checks above keep both index accesses in range.
    for (int i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(HotKeyManager::getKeyName(codes[i]), names[i]);
        EXPECT_EQ(HotKeyManager::getKeyCode(names[i]), codes[i]);
    }
    EXPECT_EQ(names.mid(12, 4), (QStringList{"Space", "Escape", "Tab", "Return"}));
    EXPECT_EQ(HotKeyManager::getModifierNames(), (QStringList{"STRG", "WIN"}));
    EXPECT_EQ(HotKeyManager::getModifierName(8), "WIN");
    EXPECT_TRUE(HotKeyManager::getModifierName(1).isNull());
    // 124 is one past F12, the last function key in the table. A code without an entry gives a
    // null name, as the unknown modifier 1 does.
    EXPECT_TRUE(HotKeyManager::getKeyName(124).isNull());
}

TEST(HotKeyDefinitionTest, ReadsPartAttributes)
{
    struct Row {
        const char* part;
        bool enabled;
    };
    // Only the word "true" enables an entry, in upper or lower case. It is not trimmed, so " true"
    // counts as disabled, just like "yes" or a missing attribute.
    const Row rows[] = {
        {R"(<part enabled="TRUE" application="Mail" modifier="STRG" key="F5"/>)", true},
        {R"(<part enabled="true" application="Mail" modifier="STRG" key="F5"/>)", true},
        {R"(<part enabled="yes" application="Mail" modifier="STRG" key="F5"/>)", false},
        {R"(<part enabled=" true" application="Mail" modifier="STRG" key="F5"/>)", false},
        {R"(<part application="Mail" modifier="STRG" key="F5"/>)", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.part);
        const auto root = XmlMemento::createReadRoot(QStringLiteral("<item>%1</item>").arg(row.part));
        const QList<MementoPtr> parts = root->getChildren(QStringLiteral("part"));
        ASSERT_EQ(parts.size(), 1);
        EXPECT_EQ(HotKeyDefinition().read(*parts[0]), entry("Mail", "STRG", "F5", row.enabled));
    }
    const auto root = XmlMemento::createReadRoot(QStringLiteral(R"(<item><part enabled="true" modifier="WIN"/></item>)"));
    const HotKeyApplication noKey = HotKeyDefinition().read(*root->getChildren(QStringLiteral("part"))[0]);
    // Missing attributes are read as null, not as empty texts, which is what lets an entry without
    // a key be saved again without one.
    EXPECT_TRUE(noKey.getKey().isNull());
    EXPECT_TRUE(noKey.getApplication().isNull());
    EXPECT_EQ(noKey.getModifier(), "WIN");
}

TEST(HotKeyApplicationStoreTest, ListRoundTripsThroughTheStore)
{
    PreferenceStore store;
    const QList<HotKeyApplication> entries{
        entry("Mail", "STRG", "F5", true),
        entry("_dummy_", "", "", false),                 // the preference page's "nothing chosen"
        entry(nullptr, "WIN", "Space", true),            // absent texts are left out, not emptied
        entry("A \"quoted\" <app> & co\n\tx", "ALT", "f5", true), // unknown names stay stored
    };
    HotKeyApplicationStore::save(store, entries);
    const QString text = store.getString(HotKeyPreferenceKeys::kApplicationData);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(R"(<part enabled="true" application="Mail" modifier="STRG" key="F5"/>)")))
        << text.toStdString();
    // The entry with a null application has no such attribute at all. An empty one written in its
    // place would be read back as "" and break the comparison below.
    EXPECT_TRUE(text.contains(QStringLiteral(R"(<part enabled="true" modifier="WIN" key="Space"/>)")))
        << text.toStdString();
    // Equality covers null against empty as well as the quotes, angle brackets, line break and tab
    // of the last name, so all of them must survive the XML.
    EXPECT_EQ(HotKeyApplicationStore::load(store), entries);
}

TEST(HotKeyApplicationStoreTest, EmptyOrBrokenTextsGiveNoEntries)
{
    PreferenceStore store;
    // Empty, blank, cut-off and non-XML texts all give an empty list, and no failure reaches the
    // caller.
    for (const char* stored : {"", "   \r\n ", "<item><part enabled=\"true\"", "not xml at all"}) {
        SCOPED_TRACE(stored);
        store.setValue(HotKeyPreferenceKeys::kApplicationData, QString::fromUtf8(stored));
        EXPECT_TRUE(HotKeyApplicationStore::load(store).isEmpty());
        EXPECT_FALSE(HotKeyApplicationLookup::anyEnabledInStore(store));
    }
    // Here the preference was never set, unlike the empty text in the loop above.
    PreferenceStore absent;
    EXPECT_TRUE(HotKeyApplicationStore::load(absent).isEmpty());

    // Leading blanks and a foreign root name do not matter.
    store.setValue(HotKeyPreferenceKeys::kApplicationData,
                   QStringLiteral("\n  <list><part enabled=\"false\" key=\"A\"/><part enabled=\"true\"/></list>  "));
    EXPECT_EQ(HotKeyApplicationStore::load(store),
              (QList<HotKeyApplication>{entry(nullptr, nullptr, "A", false), entry(nullptr, nullptr, nullptr, true)}));
    // The enabled part has neither names nor a key, so it could not be registered. The lookup goes
    // by the flag alone.
    EXPECT_TRUE(HotKeyApplicationLookup::anyEnabledInStore(store));
}

TEST(HotKeyApplicationStoreTest, SetAllEnabledKeepsTheNames)
{
    PreferenceStore store;
    const QList<HotKeyApplication> entries{entry("Mail", "STRG", "F5", true), entry("Shell", "WIN", "Z", false),
                                           entry("Odd", "ALT", nullptr, true)};
    HotKeyApplicationStore::save(store, entries);
    // Works on the stored list itself: the entries are loaded again below with their names
    // unchanged, even the unknown ALT and the missing key.
    HotKeyApplicationStore::setAllEnabled(store, false);
    QList<HotKeyApplication> expected = entries;
    for (auto& e : expected)
        e.setEnabled(false);
    EXPECT_EQ(HotKeyApplicationStore::load(store), expected);
    // Counts in the raw text, so a disabled entry is known to be written with an explicit "false"
    // and not by leaving the attribute out.
    EXPECT_EQ(store.getString(HotKeyPreferenceKeys::kApplicationData).count(QStringLiteral("enabled=\"false\"")), 3);
    EXPECT_FALSE(HotKeyApplicationLookup::anyEnabledInStore(store));

    HotKeyApplicationStore::setAllEnabled(store, true);
    EXPECT_TRUE(HotKeyApplicationLookup::anyEnabledInStore(store));
    // An empty list has nothing enabled; in the next line one enabled entry among disabled ones is
    // enough.
    EXPECT_FALSE(HotKeyApplicationLookup::anyEnabled({}));
    EXPECT_TRUE(HotKeyApplicationLookup::anyEnabled({entry("a", "", "", false), entry("b", "", "", true)}));
}

TEST(HotKeyManagerTest, UnknownNamesAreLoggedAndSkippedButStayStored)
{
    testsupport::ScopedWorkDir work;
    const QString logPath = work.filePath(QStringLiteral("hotkey.log"));
    AppLogger::setLogFilePath(logPath);
    AppLogger::setConsoleEnabled(false);

    PreferenceStore store;
    // Four enabled entries have a name that is not in the tables, and each should cost one log
    // line. The entry without a modifier has a valid key, so only its modifier is reported.
    const QList<HotKeyApplication> entries{
        entry("Off", "ALT", "F1", false), // disabled: skipped without a word
        entry("Alt", "ALT", "F2", true),
        entry("Lower", "STRG", "f5", true),
        entry("NoKey", "WIN", nullptr, true),
        entry(nullptr, nullptr, "F3", true),
        entry("Mail", "STRG", "F5", true),
        entry("Mail2", "STRG", "F5", true),
    };
    HotKeyApplicationStore::save(store, entries);

    const QList<HotKeyApplication> kept = HotKeyManager::selectRegistrable(HotKeyApplicationStore::load(store));
    // "Mail" and "Mail2" both stay although they share STRG+F5: the selection checks names, not
    // duplicates.
    EXPECT_EQ(kept, (QList<HotKeyApplication>{entries[5], entries[6]}));
    // The selection must not write back, so the skipped entries are still there to be corrected
    // later.
    EXPECT_EQ(HotKeyApplicationStore::load(store), entries);

    // The logger is pointed away from the file before the file is read and its directory is
    // removed.
    AppLogger::setLogFilePath(QString());
    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    for (const char* line : {"Unknown modifier=ALT for application=Alt", "Unknown virtualKey=f5 for application=Lower",
                             "Unknown virtualKey=null for application=NoKey",
                             "Unknown modifier=null for application=null"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(line))) << line << "\n" << log.toStdString();
    // Exactly four: the disabled "Off" adds no line despite its unknown modifier, and no entry is
    // reported twice.
    EXPECT_EQ(log.count(QStringLiteral("Unknown ")), 4) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("SEVERE")), 4) << log.toStdString();
}

TEST(HotKeyApplicationTest, EqualityKeepsNullAndEmptyApart)
{
    EXPECT_EQ(entry("a", "STRG", "F5", true), entry("a", "STRG", "F5", true));
    EXPECT_EQ(entry("a", "STRG", "F5", true).hashCode(), entry("a", "STRG", "F5", true).hashCode());
    EXPECT_NE(entry(nullptr, "STRG", "F5", true), entry("", "STRG", "F5", true));
    EXPECT_NE(entry("a", "STRG", "F5", true), entry("a", "STRG", "F5", false));
    // Equal entries must have equal hashes; this goes further and expects the enabled flag alone
    // to change the hash.
    EXPECT_NE(entry("a", "STRG", "F5", true).hashCode(), entry("a", "STRG", "F5", false).hashCode());
    EXPECT_NE(entry("a", "STRG", "F5", true), entry("a", "WIN", "F5", true));
}

} // namespace
