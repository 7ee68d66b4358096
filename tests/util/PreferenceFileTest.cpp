/*
 * Checks preferences from memory to disk: defaults and change events, the escaping of the
 * properties text, the filler, the enciphered per-user file, and the helpers that set parser
 * defaults and build application keys. Tests that touch the file use a fixture with its own
 * working directory, while the others work on local objects. A saved file is made of hex digits,
 * which decipherFile turns back into properties text with filler at its end, for PropertiesReader
 * to parse. PreferenceStoreFile holds one static store, so a load, or a store set for testing, has
 * to come before getPreferenceStore and save.
 */
#include "AppLogger.h"
#include "ApplicationPathKeys.h"
#include "CipherPreferenceStore.h"
#include "CryptoLibrary.h"
#include "KvException.h"
#include "Messages.h"
#include "ParserPreferenceDefaults.h"
#include "PreferenceStoreFile.h"
#include "PropertiesReader.h"
#include "PropertiesWriter.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

using testsupport::fileBytes;
using testsupport::putFile;

class PreferenceFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLogger::setConsoleEnabled(false);
        AppLogger::setLogFilePath(m_dir.filePath("test.log"));
    }
    void TearDown() override
    {
        // Drops the static store along with its test, so that the next one does not start with a
        // store whose file lay in a removed directory.
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
        AppLogger::setLogFilePath(QString());
    }
    QString userFile() const { return m_dir.filePath(".KVO_SL_FREE/preferences.ini"); }
    QString logText() const { return QString::fromUtf8(fileBytes(m_dir.filePath("test.log"))); }

    testsupport::ScopedWorkDir m_dir;
};

} // namespace

TEST(PreferenceStoreTest, DefaultsValuesAndNotification)
{
    PreferenceStore store;
    QStringList events;
    // Each event is recorded as key:old>new, so one list checks the order, the old value and the
    // new value together.
    const int id = store.addListener([&](const QString& k, const QString& o, const QString& n) {
        events << k + ":" + o + ">" + n;
    });
    store.setDefault("flag", true);
    EXPECT_TRUE(store.getBoolean("flag"));
    EXPECT_TRUE(store.isDefault("flag"));
    // An unknown key gives an empty string that is not null, and 0 as a number, so callers need
    // not test for a missing entry.
    EXPECT_EQ(store.getString("missing"), QString(""));
    EXPECT_FALSE(store.getString("missing").isNull());
    EXPECT_EQ(store.getInt("missing"), 0);

    store.setValue("flag", false);
    store.setValue("n", 42);
    store.setValue("bad", "x1");
    EXPECT_FALSE(store.getBoolean("flag"));
    EXPECT_EQ(store.getInt("n"), 42);
    // A value that is not a number reads as 0 and throws nothing; "x1" itself stays stored.
    EXPECT_EQ(store.getInt("bad"), 0);
    EXPECT_TRUE(store.needsSaving());
    // Back to the default: the saved value goes, so defaults are never written.
    store.setValue("flag", true);
    EXPECT_TRUE(store.isDefault("flag"));
    EXPECT_FALSE(store.preferenceNames().contains("flag"));
    store.setToDefault("n");
    // Setting the default is not in the list, since it fires no event. A key without a default has
    // an empty string on the missing side, as in "n:>42" when it is first set and "n:42>" when it
    // is reset.
    EXPECT_EQ(events, (QStringList{"flag:true>false", "n:>42", "bad:>x1", "flag:false>true", "n:42>"}));

    store.removeListener(id);
    // This does change the value, so the count staying at five shows that the removed listener is
    // no longer called.
    store.setValue("n", 1);
    EXPECT_EQ(events.size(), 5);
}

TEST(PreferenceStoreTest, PropertiesWriterEscapesReadBackUnchanged)
{
    const QHash<QString, QString> values{
        {"a=b:c", " lead = and : too"}, {"key with blank", "back\\slash\r\nline\tbreak\f"},
        {"#hash!", "!#"}, {"umlaut", QString::fromUtf8("Grüße € \x01")}, {"empty", ""},
    };
    const QByteArray text = PropertiesWriter::write(values, QString());
    EXPECT_TRUE(text.startsWith('#'));
    EXPECT_TRUE(text.endsWith("\r\n"));
    // Only printable ASCII and line ends may occur, so the text reads the same under any encoding
    // that contains ASCII.
    for (char c : text)
        EXPECT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F));
    // In a value only the leading blank needs a backslash, because the reader skips blanks after
    // the separator. In a key each blank is escaped, since an unescaped one would end the key.
    EXPECT_TRUE(text.contains("a\\=b\\:c=\\ lead \\= and \\: too\r\n"));
    EXPECT_TRUE(text.contains("key\\ with\\ blank="));
    EXPECT_TRUE(text.contains("umlaut=Gr\\u00FC\\u00DFe \\u20AC \\u0001\r\n"));
    EXPECT_EQ(PropertiesReader::load(text), values);
}

TEST(CipherPreferenceStoreTest, FillerPadsShortSettingsTo2048Bytes)
{
    struct Case { int size; int digits; };
    // The filler adds one digit for each byte missing to 2048, and each digit takes two
    // characters. For 2000 bytes that is 48 digits: 7 for "_win32=" plus 96 makes 2103 bytes in
    // all, so the result does not end at 2048. From 2048 bytes upwards nothing is added.
    for (const Case c : {Case{2047, 1}, Case{2048, 0}, Case{2000, 48}, Case{5000, 0}}) {
        const QByteArray settings(c.size, 'x');
        const QByteArray padded = CipherPreferenceStore::appendFiller(settings);
        if (c.digits == 0) {
            EXPECT_EQ(padded, settings);
            continue;
        }
        const QByteArray filler = padded.mid(c.size);
        ASSERT_TRUE(filler.startsWith("_win32=")) << c.size;
        const QByteArray hex = filler.mid(7);
        ASSERT_EQ(hex.size(), 2 * c.digits);
        for (int i = 0; i < hex.size(); i += 2) {
            // Each pair is the ASCII code of a decimal digit in hex, 30 to 39, so the first
            // character is a 3 and the second a digit.
            EXPECT_EQ(hex[i], '3');
            EXPECT_TRUE(hex[i + 1] >= '0' && hex[i + 1] <= '9');
        }
    }
}

TEST_F(PreferenceFileTest, SaveAndLoadKeepExactlyTheSavedEntries)
{
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    PreferenceStore* store = PreferenceStoreFile::getPreferenceStore();
    // A default must not reach the file: "d" is missing from the names expected after the reload.
    store->setDefault("d", "default");
    const QHash<QString, QString> values{
        {"k=1", "a:b"}, {" lead", " blank"}, {"text", QString::fromUtf8("Łódź \\ \r\n end")},
    };
    for (auto it = values.begin(); it != values.end(); ++it)
        store->setValue(it.key(), it.value());
    ASSERT_TRUE(PreferenceStoreFile::save());

    const QByteArray content = fileBytes(userFile());
    ASSERT_FALSE(content.isEmpty());
    EXPECT_FALSE(content.contains('\n'));
    for (char c : content)
        ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
    // The mask leaves out Qt's separate owner bits and keeps those for user, group and others. The
    // file must be readable and writable for the user alone, and the folder below must grant
    // nothing to group or others.
    EXPECT_EQ(QFileInfo(userFile()).permissions() & 0x0FFF, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QFileInfo(QFileInfo(userFile()).absolutePath()).permissions() & 0x00FF, QFileDevice::Permissions());

    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    // Fetched again after the load, since a pointer from before it need not belong to the current
    // store.
    store = PreferenceStoreFile::getPreferenceStore();
    QStringList names = store->preferenceNames();
    names.sort();
    QStringList expected = values.keys();
    expected.sort();
    EXPECT_EQ(names, expected);
    for (auto it = values.begin(); it != values.end(); ++it)
        EXPECT_EQ(store->getString(it.key()), it.value());

    // Lower-case hex reads as well.
    putFile(userFile(), content.toLower());
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString("text"), values["text"]);
}

TEST_F(PreferenceFileTest, EmptyStoreStillDeciphers)
{
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    ASSERT_TRUE(PreferenceStoreFile::save());
    const QByteArray settings = CipherPreferenceStore::decipherFile(fileBytes(userFile()));
    const qsizetype filler = settings.indexOf("_win32=");
    ASSERT_GT(filler, 0);
    // The filler fills up to 2048 by the length of the text before it. If that were 50 bytes,
    // there would be 1998 digits and 50 + 7 + 3996 = 4053 bytes in all.
    EXPECT_EQ(settings.size(), filler + 7 + 2 * (2048 - filler));
    EXPECT_TRUE(settings.startsWith('#'));
}

TEST_F(PreferenceFileTest, DamagedFileIsLoggedKeptAsideAndDefaultsApply)
{
    // The entry is the bundle's text followed by the path.
    QString cannotLoad = AddressParserMessages::getString("Plugin_Cannot_load_PreferenceStore_with_filename");
    // A text that starts with "!" is taken to mean that the bundle has no entry for the key, and
    // the English wording is expected in its place.
    if (cannotLoad.startsWith('!'))
        cannotLoad = "Cannot load PreferenceStore with Filename=";
    const QByteArray good = CipherPreferenceStore::encipherSettings("k=v\r\n");
    // One hex digit changed so that a Base64 character becomes "@".
    QByteArray changed = good;
    // Two hex digits make one Base64 character, so positions 20 and 21 are the eleventh. 40 is the
    // code of "@", which Base64 does not use: the hex is still valid and the fault shows only one
    // step later.
    changed[20] = '4';
    changed[21] = '0';
    // Three kinds of damage: ten Base64 characters cut off the end, a "G" that is no hex digit,
    // and the "@" from above. All three must end the same way, with an empty store and the file
    // kept aside unchanged.
    const QByteArray damaged[] = {good.left(good.size() - 20), good.left(40) + "G1" + good.mid(42), changed};
    for (const QByteArray& bad : damaged) {
        QDir().mkpath(QFileInfo(userFile()).absolutePath());
        putFile(userFile(), bad);
        SCOPED_TRACE(int(&bad - damaged));
        PreferenceStoreFile::load(false, "KVO_SL_FREE");
        EXPECT_TRUE(PreferenceStoreFile::getPreferenceStore()->preferenceNames().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(userFile()));
        EXPECT_TRUE(logText().contains(cannotLoad + userFile())) << logText().toStdString();
        const QStringList aside = QDir(QFileInfo(userFile()).absolutePath()).entryList({"preferences.ini.damaged-*"});
        ASSERT_FALSE(aside.isEmpty());
        EXPECT_EQ(fileBytes(QFileInfo(userFile()).absolutePath() + "/" + aside.last()), bad);
        // Removed in each round, so that the aside file compared in the next one is the one that
        // round made.
        for (const QString& f : aside)
            QFile::remove(QFileInfo(userFile()).absolutePath() + "/" + f);
    }
}

TEST_F(PreferenceFileTest, PlainLegacyFileIsTakenOverOnce)
{
    putFile(m_dir.filePath("preferences.ini"), "legacy=yes\r\nlanguage=de\r\n");
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString("legacy"), "yes");
    ASSERT_TRUE(PreferenceStoreFile::save());
    // Taking over only reads the legacy file. It stays as it was, and the save writes to the
    // per-user file alone.
    EXPECT_EQ(fileBytes(m_dir.filePath("preferences.ini")), QByteArray("legacy=yes\r\nlanguage=de\r\n"));
    EXPECT_TRUE(PropertiesReader::load(CipherPreferenceStore::decipherFile(fileBytes(userFile())))
                    .contains("legacy"));

    // From now on the per-user file is read, not the legacy one.
    putFile(m_dir.filePath("preferences.ini"), "legacy=changed\r\n");
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString("legacy"), "yes");
}

TEST_F(PreferenceFileTest, MemoryOnlyNeitherReadsNorWrites)
{
    PreferenceStoreFile::load(true, "KVO_SL_FREE");
    PreferenceStoreFile::getPreferenceStore()->setValue("k", "v");
    // With nothing to write, saving still reports success, so callers need no special case for a
    // store in memory.
    EXPECT_TRUE(PreferenceStoreFile::save());
    EXPECT_FALSE(QFileInfo::exists(userFile()));
}

TEST_F(PreferenceFileTest, StoreBeforeLoadFailsTheAssertion)
{
    // Brings back the state before any load, whatever ran earlier in this process.
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
    try {
        PreferenceStoreFile::getPreferenceStore();
        FAIL();
    } catch (const IllegalStateException& e) {
        EXPECT_EQ(e.message(), "Assertion failed: Value of PreferenceStore is null.");
    }
    EXPECT_THROW(PreferenceStoreFile::save(), IllegalStateException);
}

TEST_F(PreferenceFileTest, SaveFailureIsLoggedAndReported)
{
    // The parent folders do not exist, so the write has to fail. The store is put in directly,
    // which bypasses load and the per-user path it would use.
    auto store = std::make_shared<CipherPreferenceStore>(m_dir.filePath("no/such/dir/preferences.ini"), false);
    store->setValue("k", "v");
    PreferenceStoreFile::setPreferenceStoreForTesting(store);
    EXPECT_FALSE(PreferenceStoreFile::save());
    EXPECT_TRUE(logText().contains("Cannot save PreferenceStore. Ex="));
}

TEST(ParserPreferenceDefaultsTest, SwitchesLanguageAndSchema)
{
    struct Case { const char* language; bool international; };
    // " DE " must count as German, so blanks around the language and its case do not matter.
    for (const Case c : {Case{"de", false}, Case{" DE ", false}, Case{"en", true}}) {
        PreferenceStore store;
        store.setValue("language", c.language);
        // A user who changed one switch keeps the other seven on.
        store.setValue("parser.name.active", false);
        ParserPreferenceDefaults::apply(store);
        EXPECT_EQ(store.getBoolean("parser.international.active"), c.international) << c.language;
        EXPECT_FALSE(store.getBoolean("parser.name.active"));
        for (const char* k : {"parser.company.active", "parser.job_title.active", "parser.address.active",
                              "parser.phone.active", "parser.email.active", "parser.url.active",
                              "parser.tax_parser.active", "parser.guess.state"})
            EXPECT_TRUE(store.getBoolean(k)) << k;
        EXPECT_EQ(store.getString("parser.address_schema"), "AUTO");
        EXPECT_FALSE(store.getBoolean("field.country.suppress"));
        EXPECT_FALSE(store.getBoolean("field.state.suppress"));
        // Only the two values set above are stored. All that apply() adds are defaults, which is
        // why it overrides no choice of the user and adds nothing to a saved file.
        EXPECT_EQ(store.preferenceNames().size(), 2);
    }
    const QLocale old;
    // Without a language preference the default locale decides. German in Switzerland still counts
    // as German, so the language matters here and not the country being Germany. The default
    // locale applies to the whole process and is restored below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
    PreferenceStore store;
    ParserPreferenceDefaults::apply(store);
    EXPECT_FALSE(store.getBoolean("parser.international.active"));
    QLocale::setDefault(old);
}

TEST(ApplicationPathKeysTest, KeysAndAccessors)
{
    EXPECT_EQ(ApplicationPathKeys::pathKey("Outlook"), "app.Outlook.path");
    EXPECT_EQ(ApplicationPathKeys::enabledKey("Outlook"), "app.Outlook.enabled");
    PreferenceStore store;
    // Written through the helper and read back by the literal key, which ties the accessors to the
    // key names that stored settings use.
    ApplicationPathKeys::setPath(store, "Outlook", "/opt/x");
    ApplicationPathKeys::setEnabled(store, "Outlook", true);
    EXPECT_EQ(store.getString("app.Outlook.path"), "/opt/x");
    EXPECT_TRUE(ApplicationPathKeys::isEnabled(store, "Outlook"));
}
