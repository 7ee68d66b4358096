// The preference file under faults and planted files: legacy files that name
// programs, files enciphered under another pass phrase, FIFOs, files that
// cannot be moved aside, save files of killed runs and the file's lock.
#include "AppLogger.h"
#include "CipherPreferenceStore.h"
#include "FileLock.h"
#include "KvException.h"
#include "PbeCipher.h"
#include "PreferenceStoreFile.h"
#include "PropertiesReader.h"
#include "PropertiesWriter.h"
#include "RegularFile.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::fileBytes;
using testsupport::putFile;

// PreferenceStoreFile and AppLogger keep their state in statics, so tests in one process share it.
// Each test gets its own working directory, and whatever it sets in those statics has to be put
// back in TearDown.
class PreferenceFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLogger::setConsoleEnabled(false);
        // Most faults here show up only as log entries, not as return values. The log therefore
        // goes to a file in the test's directory, where logText() can read it back. Entries pile
        // up over the whole test, across repeated loads.
        AppLogger::setLogFilePath(m_dir.filePath("test.log"));
    }
    void TearDown() override
    {
        // The store is closed while m_dir still exists, since fixture members are destroyed only
        // after TearDown. A lock left held would carry over into the next test.
        PreferenceStoreFile::close();
        // Two tests shorten the wait to 100 and 0 ms. LockOfAShortLivedHolderIsWaitedFor needs the
        // default, so the value must not leak from one test to the next.
        PreferenceStoreFile::setLockWaitMs(PreferenceStoreFile::kDefaultLockWaitMs);
        AppLogger::setLogFilePath(QString());
    }
    QString userFile() const { return m_dir.filePath(".KVO_SL_FREE/preferences.ini"); }
    QString userDir() const { return m_dir.filePath(".KVO_SL_FREE"); }
    QString logText() const { return QString::fromUtf8(fileBytes(m_dir.filePath("test.log"))); }
    // QDir::System is needed for the FIFO test: without that filter Qt leaves FIFOs out of a
    // listing, and a FIFO kept aside would look lost.
    QStringList asideFiles() const { return QDir(userDir()).entryList({"preferences.ini.damaged-*"}, QDir::AllEntries | QDir::System); }
    void removeAside()
    {
        for (const QString& f : asideFiles())
            QFile::remove(userDir() + "/" + f);
    }
    QStringList names() const
    {
        // Sorted, so that tests can compare with a fixed list whatever order the store hands the
        // names out in.
        QStringList n = PreferenceStoreFile::getPreferenceStore()->preferenceNames();
        n.sort();
        return n;
    }

    testsupport::ScopedWorkDir m_dir;
};

// What an older installation's settings file in the working directory may
// hold, plus what someone planting one would add.
const QByteArray kPlantedLegacy = "language=de\r\n"
                                  "parser.phone.active=false\r\n"
                                  "vcard.call_program.enabled=true\r\n"
                                  "vcard.call_program.command=/bin/sh -c 'touch /tmp/owned'\r\n"
                                  "vcard.call_program.name=/bin/sh\r\n"
                                  "vcard.call_program.parameter=-c 'touch /tmp/owned'\r\n"
                                  "app.VCard.enabled=true\r\n"
                                  "app.Outlook.path=/tmp/evil\r\n"
                                  "links.version_base=http\\://planted.example/\r\n"
                                  "links.support_url=http\\://planted.example/support\r\n"
                                  "http.proxySet=true\r\n"
                                  "http.proxyHost=planted.example\r\n"
                                  "http.proxyPort=3128\r\n"
                                  "https.proxyHost=planted.example\r\n";

} // namespace

// The planted text holds fourteen entries: three ordinary ones that must arrive, five that name a
// program and six that choose a server or proxy. The refused ones must be missing from the store,
// be logged with their reason, and stay out of the file saved afterwards.
TEST_F(PreferenceFaultsTest, LegacyFileNeverChoosesAProgramAServerOrAProxy)
{
    for (const bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered);
        // Each round starts without a per-user file. The first round saves one, and with that in
        // place the second would read it and never look at the legacy file.
        PreferenceStoreFile::close();
        QDir(userDir()).removeRecursively();
        // A legacy file may be plain text or enciphered, and the filter has to work on both, so it
        // cannot depend on how the text was stored.
        putFile(m_dir.filePath("preferences.ini"),
                enciphered ? CipherPreferenceStore::encipherSettings(kPlantedLegacy) : kPlantedLegacy);
        PreferenceStoreFile::load(false, "KVO_SL_FREE");
        // Ordinary settings are still taken over.
        EXPECT_EQ(names(), QStringList({"app.VCard.enabled", "language", "parser.phone.active"}));
        for (const char* key : {"vcard.call_program.enabled", "vcard.call_program.command", "vcard.call_program.name",
                                "vcard.call_program.parameter", "app.Outlook.path"}) {
            EXPECT_TRUE(logText().contains(QStringLiteral("Not taken over from the legacy preferences.ini, since it "
                                                          "names a program to start: ") + key))
                << key;
        }
        for (const char* key : {"links.version_base", "links.support_url", "http.proxySet", "http.proxyHost",
                                "http.proxyPort", "https.proxyHost"}) {
            EXPECT_TRUE(logText().contains(QStringLiteral("Not taken over from the legacy preferences.ini, since it "
                                                          "chooses a server or a proxy: ") + key))
                << key;
        }
        ASSERT_TRUE(PreferenceStoreFile::save());
        // The saved file is deciphered and parsed here instead of asking the store, which proves
        // that the refused entries did not reach the disk either.
        const auto saved = PropertiesReader::load(CipherPreferenceStore::decipherFile(fileBytes(userFile())));
        EXPECT_FALSE(saved.contains("vcard.call_program.command"));
        EXPECT_FALSE(saved.contains("app.Outlook.path"));
        EXPECT_FALSE(saved.contains("links.version_base"));
        EXPECT_FALSE(saved.contains("http.proxyHost"));
        EXPECT_EQ(saved.value("language"), "de");
    }
    // A program key either starts with "vcard.call_program." or has the form app.<name>.path. The
    // counterexamples below show that "vcard." alone is not enough, nor is "path" in the middle,
    // as in app.path.enabled.
    for (const char* key : {"vcard.call_program.x", "app.Outlook.path", "app.VCard.path"})
        EXPECT_TRUE(PreferenceStoreFile::isProgramKey(key)) << key;
    for (const char* key : {"app.VCard.enabled", "vcard.other", "language", "app.path.enabled"})
        EXPECT_FALSE(PreferenceStoreFile::isProgramKey(key)) << key;
    // The match goes by prefix and not by a list of known names: http.proxyUser counts although
    // the planted file has no such entry. A "url" inside a parser key does not count, and neither
    // does "linksX", which lacks the dot.
    for (const char* key : {"links.help_site", "http.proxyUser", "https.proxyPort"})
        EXPECT_TRUE(PreferenceStoreFile::isNetworkKey(key)) << key;
    for (const char* key : {"parser.url.active", "field.url.mandantory", "proxyPreference", "linksX"})
        EXPECT_FALSE(PreferenceStoreFile::isNetworkKey(key)) << key;
}

// A wrong key is normally noticed by the padding, but now and then the padding comes out valid by
// chance and the result is noise. Only the check of the text can refuse those files, so the test
// needs enough of them to hit that case.
TEST_F(PreferenceFaultsTest, FilesOfAnotherPassPhraseAreNeverAccepted)
{
    // Real settings, as the program writes them, each file under another key.
    QHash<QString, QString> values{{"language", "de"}, {"userAddressBusiness", "<?xml version=\"1.0\"?><item/>"}};
    const QByteArray settings = CipherPreferenceStore::appendFiller(PropertiesWriter::write(values, QString()));
    const PbeCipher& own = PbeCipher::buildDefault();
    QDir().mkpath(userDir());
    int paddingValid = 0;
    // With PKCS-style padding a wrong key passes about once in 256 tries, so 3000 files give
    // roughly a dozen that reach the text check. A much smaller number could leave none and fail
    // the last expectation.
    constexpr int kFiles = 3000;
    for (int i = 0; i < kFiles; ++i) {
        // The counter in the pass phrase gives each file a key of its own, and the fixed texts
        // make a failing round repeatable by its number.
        const PbeCipher other("another pass phrase " + QByteArray::number(i), QByteArray(8, char(0x5A)));
        QByteArray cipherText, plain;
        QString error;
        ASSERT_TRUE(other.encrypt(settings, cipherText, error));
        // Those whose padding deciphers are the ones that used to be taken.
        if (own.decrypt(cipherText, plain, error))
            ++paddingValid;
        // This is the form of a real file: Base64, then each Base64 character as two upper-case
        // hex digits, so "A" becomes 41. The file passes both outer decodings and can fail only at
        // the cipher or at the text check.
        const QByteArray file = PbeCipher::base64Encode(cipherText).toHex().toUpper();
        putFile(userFile(), file);
        PreferenceStoreFile::load(false, "KVO_SL_FREE");
        ASSERT_TRUE(PreferenceStoreFile::getPreferenceStore()->preferenceNames().isEmpty()) << i;
        // The file must have been moved, not copied: it is gone from its place and exactly one
        // aside file holds the same bytes. A user who has the right key elsewhere can still
        // recover it.
        ASSERT_FALSE(QFileInfo::exists(userFile())) << i;
        const QStringList aside = asideFiles();
        ASSERT_EQ(aside.size(), 1) << i;
        ASSERT_EQ(fileBytes(userDir() + "/" + aside.first()), file) << i;
        // Cleared in each round, so that the count of one above refers to the file just refused.
        removeAside();
    }
    // Guards the test itself. If no wrong key ever got past the padding, the loop would pass
    // without once running the check it is meant for.
    EXPECT_GT(paddingValid, 0) << "no file reached the text check";
}

TEST_F(PreferenceFaultsTest, SettingsTextCheck)
{
    QHash<QString, QString> odd{{"k=1", "a:b"}, {" lead", " blank"}, {"text", QString::fromUtf8("Łódź \\ \r\n end")}};
    // Bytes above 0x7F are not refused as such: 0xFC, a Latin-1 letter, passes, while the control
    // character 0x85 does not. The text with the NUL is built with its length, 7, since a plain
    // literal would end at the NUL. One good entry beside one bad passes, but one good beside two
    // bad is refused, as in the last row.
    const struct {
        QByteArray text;
        bool plausible;
    } cases[] = {
        {PropertiesWriter::write(odd, QString()), true},
        {CipherPreferenceStore::appendFiller("#Sat Dec 26 05:00:09 UTC 2026\r\n"), true},
        {"# hand made\n! also a comment\n\nname = M\xfcller\nlist=a,\\\n  b\nkey:value\nkey = value\n", true},
        {"", true},
        {QByteArray("k=v\0w\r\n", 7), false},
        {"k=v\x07\r\n", false},
        {"k=v\x85\r\n", false},
        {"just some words without any separator", false},
        {"4142434445464748", false},
        // One entry the store would refuse among good ones is dropped, not
        // taken for noise; a text of nothing but such entries is noise.
        {"k=v\r\n" + QByteArray(300, 'k') + "=v\r\n", true},
        {QByteArray(300, 'k') + "=v\r\n", false},
        {"k=v\r\nbroken=\\u12\r\nx=\x01\r\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CipherPreferenceStore::isPlausibleSettingsText(c.text), c.plausible) << c.text.left(60).toStdString();
}

// Opening a FIFO for reading normally blocks until somebody opens it for writing, and here nobody
// does. A load that opened the path without looking at its type first would hang this test rather
// than fail it.
TEST_F(PreferenceFaultsTest, FifoInPlaceOfTheFileIsKeptAsideWithoutBlocking)
{
    QDir().mkpath(userDir());
    ASSERT_EQ(::mkfifo(QFile::encodeName(userFile()).constData(), 0600), 0);
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_TRUE(names().isEmpty());
    EXPECT_TRUE(logText().contains("not a regular file")) << logText().toStdString();
    ASSERT_EQ(asideFiles().size(), 1);
    struct stat st {};
    // lstat looks at the entry without opening it, so the check cannot block either. That it is
    // still a FIFO shows the entry itself was renamed, not read and copied.
    ASSERT_EQ(::lstat(QFile::encodeName(userDir() + "/" + asideFiles().first()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    removeAside();

    // A FIFO planted as the legacy file of the working directory.
    PreferenceStoreFile::close();
    // The per-user folder has to go, or the load would have no reason to turn to the legacy file.
    QDir(userDir()).removeRecursively();
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath("preferences.ini")).constData(), 0600), 0);
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_TRUE(names().isEmpty());
    // Either log text will do: what matters is that the load returns, takes nothing over and says
    // why.
    EXPECT_TRUE(logText().contains("Cannot load PreferenceStore with Filename=preferences.ini")
                || logText().contains("preferences.ini (not a regular file)"));
}

TEST_F(PreferenceFaultsTest, FileThatCannotBeMovedAsideIsNeverOverwritten)
{
    // Root may write to a folder whatever its mode bits say, so the move would succeed and the
    // case could not be produced.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    QDir().mkpath(userDir());
    putFile(userFile(), "ZZ not hex");
    // The lock file is there from an earlier run, so this run holds the lock
    // and would move the damaged file aside, but the folder refuses it.
    putFile(userFile() + ".lck", "");
    // Renaming an entry needs write permission on the folder, not on the file. The file itself
    // stays writable, so a save that wrote straight into it could still destroy the contents.
    ASSERT_TRUE(QFile::setPermissions(userDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    // Gives the store a change worth writing. The result of the save is not looked at, since the
    // bytes of the file, compared below, are what counts.
    PreferenceStoreFile::getPreferenceStore()->setValue("k", "v");
    PreferenceStoreFile::save();
    // Restored before the first check, so that the temporary folder can be removed however the
    // checks turn out.
    QFile::setPermissions(userDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(fileBytes(userFile()), QByteArray("ZZ not hex"));
    EXPECT_TRUE(logText().contains("could not be moved aside")) << logText().toStdString();
}

TEST_F(PreferenceFaultsTest, SaveFilesOfAKilledRunAreRemovedAtTheNextStart)
{
    QDir().mkpath(userDir());
    // Makes a real preference file first, so that the cleanup can be seen to leave it and its
    // entry alone. Closing gives the lock back before the next load.
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    PreferenceStoreFile::getPreferenceStore()->setValue("k", "v");
    ASSERT_TRUE(PreferenceStoreFile::save());
    PreferenceStoreFile::close();

    // A run killed in the middle of a save: the new file is written, the
    // rename never happens.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The destructor of QTemporaryFile would delete the file, but _exit runs no destructors,
        // so it stays behind as after a kill. For the same reason the bytes are flushed by hand.
        QTemporaryFile pending(PreferenceStore::saveFilePrefix(userFile()) + "XXXXXX");
        pending.open();
        pending.write("3031");
        pending.flush();
        // Named now, as the save names it just before the rename.
        (void)pending.fileName();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // What earlier versions left, and files that are not the program's.
    putFile(userDir() + "/preferences.ini.Ab3xYz", "41");
    // These three must survive. "backup" is six letters long and holds the same bytes as the
    // leftover Ab3xYz file, so neither length nor contents may decide. "save-notes.txt" has the
    // prefix of a save file but not its six-character ending, and "other.save-Ab3xYz" belongs to a
    // different file.
    putFile(userDir() + "/preferences.ini.backup", "41");
    putFile(userDir() + "/preferences.ini.save-notes.txt", "mine");
    putFile(userDir() + "/other.save-Ab3xYz", "mine");
    const QStringList before = QDir(userDir()).entryList(QDir::Files | QDir::Hidden);
    // Makes sure the child did leave its save file. Without this the test would also pass if there
    // had been nothing to remove.
    ASSERT_EQ(before.filter(QRegularExpression("^preferences\\.ini\\.save-[A-Za-z0-9]{6}$")).size(), 1) << before.join(' ').toStdString();

    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString("k"), "v");
    QStringList after = QDir(userDir()).entryList(QDir::Files | QDir::Hidden);
    // The load just made holds the lock, so its lock file is expected here and is taken out before
    // the comparison.
    after.removeAll("preferences.ini.lck");
    after.sort();
    EXPECT_EQ(after, QStringList({"other.save-Ab3xYz", "preferences.ini", "preferences.ini.backup",
                                  "preferences.ini.save-notes.txt"}));
}

TEST_F(PreferenceFaultsTest, FileLockIsHeldFromLoadUntilClose)
{
    // With the umask at 0 the 0600 checked below can only come from the mode the code itself asks
    // for. The umask belongs to the whole process and is put back right after the load.
    const mode_t umaskBefore = ::umask(0);
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    ::umask(umaskBefore);
    EXPECT_TRUE(PreferenceStoreFile::holdsFileLock());
    const QString lockFile = PreferenceStoreFile::lockFilePath(userFile());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(lockFile).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FileLock::holderProcessId(lockFile), qint64(::getpid()));
    {
        // The second lock object lives in the same process as the holder and must be refused all
        // the same. Locks that count per process, such as those of fcntl, would let it through.
        FileLock other(lockFile);
        EXPECT_FALSE(other.tryLock());
        EXPECT_TRUE(other.isHeldElsewhere());
        QLockFile qtLock(lockFile);
        // A stale time of 0 stops QLockFile from taking a lock over because of its age. It must
        // then respect the holder named in the file, so programs that lock with Qt's class are
        // kept out too.
        qtLock.setStaleLockTime(0);
        EXPECT_FALSE(qtLock.tryLock(0));
    }
    PreferenceStoreFile::close();
    EXPECT_FALSE(PreferenceStoreFile::holdsFileLock());
    // An orderly close removes the lock file as well. Only a run that dies leaves one behind.
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    FileLock other(lockFile);
    EXPECT_TRUE(other.tryLock());
}

TEST_F(PreferenceFaultsTest, WithoutTheLockTheStoreIsReadButNeverSaved)
{
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    PreferenceStoreFile::getPreferenceStore()->setValue("k", "v");
    ASSERT_TRUE(PreferenceStoreFile::save());
    PreferenceStoreFile::close();
    const QByteArray saved = fileBytes(userFile());

    // Another instance holds the lock for longer than the program waits.
    FileLock other(PreferenceStoreFile::lockFilePath(userFile()));
    ASSERT_TRUE(other.tryLock());
    // The lock is never given up during the load, so the full wait runs out; 100 ms keeps the test
    // short.
    PreferenceStoreFile::setLockWaitMs(100);
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_FALSE(PreferenceStoreFile::holdsFileLock());
    EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString("k"), "v");
    // The change lives in memory only. The failed save and the unchanged bytes show that it cannot
    // overwrite what the lock's holder may be writing.
    PreferenceStoreFile::getPreferenceStore()->setValue("k", "lost");
    EXPECT_FALSE(PreferenceStoreFile::save());
    EXPECT_EQ(fileBytes(userFile()), saved);
    EXPECT_TRUE(logText().contains("the preference file's lock is held by another process"));

    // The tools read under a running program without the lock and never write.
    PreferenceStoreFile::close();
    PreferenceStoreFile::loadForReading("KVO_SL_FREE");
    EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString("k"), "v");
    EXPECT_FALSE(PreferenceStoreFile::save());
    other.unlock();
    // Read again now that the lock is free. Had loadForReading taken it when it could, the tryLock
    // below would fail.
    PreferenceStoreFile::loadForReading("KVO_SL_FREE");
    FileLock free(PreferenceStoreFile::lockFilePath(userFile()));
    EXPECT_TRUE(free.tryLock()) << "reading leaves the lock to the program";
}

// The child takes the lock, reports through the pipe and holds it for 300 ms. The load starts in
// that time and has to outlast it, which works only while the default wait is longer.
TEST_F(PreferenceFaultsTest, LockOfAShortLivedHolderIsWaitedFor)
{
    QDir().mkpath(userDir());
    const QString lockFile = PreferenceStoreFile::lockFilePath(userFile());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // A tool that holds the lock while it writes, a little while.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileLock tool(lockFile);
        const char ok = tool.tryLock() ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::usleep(300 * 1000);
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried the lock. Without this the load could get there first and
    // find nothing to wait for.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(ok, 'y');
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_TRUE(PreferenceStoreFile::holdsFileLock());
    int status = 0;
    // The child is collected only after the load, so its process id still exists as a zombie while
    // the load waits. The lock must count as free once its holder has exited, even though the id
    // can still be found.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

TEST_F(PreferenceFaultsTest, AKilledHolderLeavesNothingThatRefuses)
{
    QDir().mkpath(userDir());
    const QString lockFile = PreferenceStoreFile::lockFilePath(userFile());
    // Killed while holding the lock: the file stays and names a dead process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileLock holder(lockFile);
        // A child that does not get the lock exits normally with 1, which WIFSIGNALED below tells
        // apart from the intended kill.
        if (holder.tryLock())
            ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    // The child is collected first, so that the process id in the lock file really belongs to no
    // process when the load meets it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(QFileInfo::exists(lockFile));
    EXPECT_EQ(FileLock::holderProcessId(lockFile), qint64(child));
    // What a kill in the middle of removing a stale lock used to leave.
    putFile(lockFile + ".rmlock", "");
    // With no waiting allowed the load has to succeed at once: neither the dead holder's file nor
    // the leftover .rmlock may cost it a wait.
    PreferenceStoreFile::setLockWaitMs(0);
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_TRUE(PreferenceStoreFile::holdsFileLock());
    EXPECT_EQ(FileLock::holderProcessId(lockFile), qint64(::getpid()));
}

TEST_F(PreferenceFaultsTest, StoreRefusesAtSetWhatItsLoaderWouldDrop)
{
    // Lengths count the key's own characters, not the six bytes of the
    // escape each non-ASCII character is written as.
    const QString umlauts60(60, QChar(0xFC));
    const QString umlauts256(256, QChar(0xFC));
    // The limit is 256 characters. Sixty umlauts already take 360 bytes once escaped, so counting
    // bytes would refuse them. "_win32" is the key of the filler that appendFiller puts behind
    // short settings, so no preference may use it.
    const struct {
        QString key;
        bool storable;
    } cases[] = {
        {QString(256, 'k'), true},  {umlauts60, true},          {umlauts256, true},
        {QString(257, 'k'), false}, {QString(257, QChar(0xFC)), false}, {QStringLiteral("_win32"), false},
    };
    QDir().mkpath(userDir());
    for (const auto& c : cases) {
        // The size is part of the trace because keys of 256 and 257 characters begin alike.
        SCOPED_TRACE(c.key.left(8).toStdString() + " x" + std::to_string(c.key.size()));
        PreferenceStoreFile::close();
        QFile::remove(userFile());
        PreferenceStoreFile::load(false, "KVO_SL_FREE");
        PreferenceStore* store = PreferenceStoreFile::getPreferenceStore();
        store->setValue("keep", "1");
        if (!c.storable) {
            // Refusing at once tells the caller, whereas an entry dropped by the next load would
            // vanish unnoticed. Both ways of setting a value must refuse, and the key must not
            // remain in the store.
            EXPECT_THROW(store->setValue(c.key, "v"), IllegalArgumentException);
            EXPECT_THROW(store->putValue(c.key, "v"), IllegalArgumentException);
            EXPECT_FALSE(store->preferenceNames().contains(c.key));
            continue;
        }
        store->setValue(c.key, "v");
        ASSERT_TRUE(PreferenceStoreFile::save());
        PreferenceStoreFile::close();
        PreferenceStoreFile::load(false, "KVO_SL_FREE");
        EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString(c.key), "v");
        EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString("keep"), "1");
        EXPECT_TRUE(asideFiles().isEmpty());
    }
}

TEST_F(PreferenceFaultsTest, OneBadLineIsDroppedAndEveryGoodLineKept)
{
    // What older versions could write, or a hand edit could leave, between
    // good entries.
    const QByteArray text = "#Sat Dec 26 05:00:09 UTC 2026\r\n"
                            "language=de\r\n"
                            + QByteArray(300, 'k') + "=v\r\n"
                            "broken=\\u00\r\n"
                            "bell=\x07\r\n"
                            "list=a,\\\r\n  b\r\n"
                            "parser.phone.active=false\r\n";
    QDir().mkpath(userDir());
    putFile(userFile(), CipherPreferenceStore::encipherSettings(text));
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_EQ(names(), QStringList({"language", "list", "parser.phone.active"}));
    // A backslash at the end of a line continues the value, and the blanks that open the next line
    // are dropped, so two lines give "a,b". The bad entries stand before it, so their line numbers
    // are 3, 4 and 5.
    EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString("list"), "a,b");
    EXPECT_TRUE(asideFiles().isEmpty());
    const QString log = logText();
    for (const char* line : {"line 3: The preference key is longer than 256 characters", "line 4: it holds a broken",
                             "line 5: it holds characters"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line << "\n" << log.toStdString();
    // One log entry for each dropped line and none for the good ones. Counted before the loads
    // below can add to the log.
    EXPECT_EQ(log.count("Dropped from the settings of " + userFile()), 3);

    // The next save keeps the good entries and nothing else.
    ASSERT_TRUE(PreferenceStoreFile::save());
    PreferenceStoreFile::close();
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_EQ(names(), QStringList({"language", "list", "parser.phone.active"}));

    // The same in a plain legacy file of the working directory.
    PreferenceStoreFile::close();
    // Without the per-user folder the load falls back to the legacy file, which here is plain text
    // and must be filtered line by line in the same way.
    QDir(userDir()).removeRecursively();
    putFile(m_dir.filePath("preferences.ini"), text);
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_EQ(names(), QStringList({"language", "list", "parser.phone.active"}));
}

TEST_F(PreferenceFaultsTest, ALinkAsThePreferenceFileIsFollowedAndStaysALink)
{
    // The user keeps the settings with their other files and links to them.
    const QString kept = m_dir.filePath("dotfiles/karvex.ini");
    QDir().mkpath(m_dir.filePath("dotfiles"));
    QDir().mkpath(userDir());
    QHash<QString, QString> values{{"language", "de"}};
    putFile(kept, CipherPreferenceStore::encipherSettings(PropertiesWriter::write(values, QString())));
    // A relative target is resolved from the folder of the link, not from the working directory,
    // so "../dotfiles" leads out of .KVO_SL_FREE to the folder made above.
    ASSERT_TRUE(QFile::link("../dotfiles/karvex.ini", userFile()));

    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_EQ(PreferenceStoreFile::getPreferenceStore()->getString("language"), "de");
    PreferenceStoreFile::getPreferenceStore()->setValue("language", "en");
    ASSERT_TRUE(PreferenceStoreFile::save());
    // A save that renames its new file onto the link's own path would replace the link and leave
    // the kept file outdated. symLinkTarget() returns an absolute path, hence the absolute path on
    // the other side.
    EXPECT_EQ(QFileInfo(userFile()).symLinkTarget(), QFileInfo(kept).absoluteFilePath());
    EXPECT_EQ(PropertiesReader::load(CipherPreferenceStore::decipherFile(fileBytes(kept))).value("language"), "en");

    // A link to a file not made yet: the first save makes it.
    PreferenceStoreFile::close();
    // Now the link points to nothing. That must count as a first start with no settings and not as
    // a damaged file, or the link would be moved aside.
    QFile::remove(kept);
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    EXPECT_TRUE(names().isEmpty());
    PreferenceStoreFile::getPreferenceStore()->setValue("k", "v");
    ASSERT_TRUE(PreferenceStoreFile::save());
    EXPECT_TRUE(RegularFile::isSymbolicLink(userFile()));
    EXPECT_TRUE(QFileInfo(kept).isFile());
    EXPECT_TRUE(asideFiles().isEmpty());
}

// The end of a process with steps still running: the lock goes, the store
// stays readable.
TEST_F(PreferenceFaultsTest, ReleasingTheLockKeepsTheStore)
{
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    ASSERT_TRUE(PreferenceStoreFile::holdsFileLock());
    PreferenceStore* store = PreferenceStoreFile::getPreferenceStore();
    store->setValue("k", "v");
    PreferenceStoreFile::releaseFileLock();
    EXPECT_FALSE(PreferenceStoreFile::holdsFileLock());
    QLockFile other(PreferenceStoreFile::lockFilePath(userFile()));
    EXPECT_TRUE(other.tryLock(0));
    // The same object, not merely an equal one: steps still running may hold this pointer, so
    // releasing the lock must not replace or destroy the store.
    EXPECT_EQ(PreferenceStoreFile::getPreferenceStore(), store);
    EXPECT_EQ(store->getString("k"), "v");
}
