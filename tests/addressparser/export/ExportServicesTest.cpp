/*
 * Tests the services around an export: the check for required fields, the export log, the creation
 * of the export model and the defaults for empty name fields. Check and model creation report a
 * problem by throwing, whereas the log writer returns nothing and prints its trouble to standard
 * error. The writer takes no path, so the log tests first set up a ScopedWorkDir and then look at
 * export.log inside it. Records may read the program-wide preference store, so the required-field
 * cases install their own store and remove it afterwards.
 */
#include "addressparser/export/ExportLogWriter.h"
#include "addressparser/export/ExportModel.h"
#include "addressparser/export/ExportModelFactory.h"
#include "addressparser/export/MandantoryFieldsChecker.h"
#include "addressparser/export/NameDefaultsFiller.h"
#include "addressparser/model/AddressVO.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// All seven groups, in the same order in which the check names them when everything is missing.
const QStringList kGroupKeys = {"field.address.mandantory", "field.company.mandantory", "field.email.mandantory",
                                "field.job_title.mandantory", "field.name.mandantory", "field.phone.mandantory",
                                "field.url.mandantory"};

// The message of the check, or a null text when it passes.
QString checkMessage(const PreferenceStore& store, const AddressVO& record)
{
    // Turns the exception into a return value, so that passing and failing cases can share one
    // table.
    try {
        MandantoryFieldsChecker::check(store, record);
        return QString();
    } catch (const KvException& e) {
        return e.message();
    }
}

TEST(MandantoryFieldsCheckerTest, NamesEveryEmptyRequiredGroup)
{
    struct Case {
        QStringList required;
        QList<QPair<QString, QString>> fields;
        QString missing; // null: the record passes
    };
    // One filled field is enough for a group, but it must belong to it: a mobile number satisfies
    // the phone group while fax and pager together do not, and a company is no address. The
    // missing groups come in a fixed order, so requiring URL before job title still reads "Job
    // Title, URL".
    const QList<Case> cases = {
        {{}, {}, QString()},
        {{"field.phone.mandantory"}, {{"AddressVO_Fax", "0711 1"}, {"AddressVO_Pager", "0711 2"}}, "Phone"},
        {{"field.phone.mandantory"}, {{"AddressVO_Mobile", "0171 1"}}, QString()},
        {{"field.address.mandantory"}, {{"AddressVO_State", "Bayern"}}, QString()},
        {{"field.address.mandantory"}, {{"AddressVO_street1", "Ringweg 1"}}, QString()},
        {{"field.address.mandantory"}, {{"AddressVO_Postfach", "12 34"}}, QString()},
        {{"field.address.mandantory"}, {{"AddressVO_Company", "ACME"}}, "Address"},
        {{"field.name.mandantory"}, {{"AddressVO_Last_Name", "Berg"}}, QString()},
        {{"field.email.mandantory"}, {{"AddressVO_Email_2", "a@b.de"}}, QString()},
        {{"field.company.mandantory", "field.email.mandantory"}, {}, "Company, Email"},
        {{"field.url.mandantory", "field.job_title.mandantory"}, {{"AddressVO_Company", "ACME"}}, "Job Title, URL"},
        {kGroupKeys, {}, "Address, Company, Email, Job Title, Name, Phone, URL"},
    };
    for (const Case& c : cases) {
        // The record's street and post-box lines read the program's store.
        auto store = std::make_shared<PreferenceStore>();
        // A new store for each case keeps the required keys of one case out of the next. It is
        // installed before the record is filled.
        PreferenceStoreFile::setPreferenceStoreForTesting(store);
        for (const QString& key : c.required)
            store->setValue(key, true);
        AddressVO record;
        // The table lists the field name first, but setField takes the value first.
        for (const auto& f : c.fields)
            record.setField(f.second, f.first);
        const QString message = checkMessage(*store, record);
        // A null `missing` stands for a pass, so the test is on isNull() and not on emptiness.
        if (c.missing.isNull()) {
            EXPECT_TRUE(message.isNull()) << c.required.join(",").toStdString() << " -> " << message.toStdString();
        } else {
            EXPECT_EQ(message, QStringLiteral("The following fields are mandantory for export:\n") + c.missing
                                   + QStringLiteral(".\n\nYou can change the mandantory fields in "
                                                    "Preferences->Parser Settings->Mandantory Fields"))
                << c.required.join(",").toStdString();
        }
    }
    // Takes the last case's store out of its program-wide place, so that it does not reach later
    // tests.
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
}

TEST(MandantoryFieldsCheckerTest, LeavesRecordAndStoreAlone)
{
    PreferenceStore store;
    store.setValue(QStringLiteral("field.name.mandantory"), true);
    AddressVO record;
    record.setField(QStringLiteral("ACME"), QStringLiteral("AddressVO_Company"));
    // The name is required and only a company is set, so this is a failing check; even then
    // nothing may be written.
    EXPECT_FALSE(checkMessage(store, record).isNull());
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_Company")), QStringLiteral("ACME"));
    // Still null, so the check has not put an empty text into the field it looked for.
    EXPECT_TRUE(record.getField(QStringLiteral("AddressVO_Last_Name")).isNull());
    // Looking up the six groups that were not set must not add their keys to the store.
    EXPECT_EQ(store.preferenceNames(), QStringList{QStringLiteral("field.name.mandantory")});
}

// One entry as the log writes it; the stamp must be the locale's short
// date and time of a moment within [before, after].
void expectEntry(const QString& text, const QString& body, const QDateTime& before, const QDateTime& after)
{
    const QString marker = QStringLiteral(" - Export: ");
    const int at = text.indexOf(marker);
    // Rejects a missing marker (-1) as well as an entry that begins with the marker and so has no
    // stamp (0).
    ASSERT_GT(at, 0) << text.toStdString();
    const QString stamp = text.left(at);
    const QLocale locale;
    // The short format usually shows no seconds, so the stamp equals one of the two ends even when
    // the minute changes during the test: between 10:59:59 and 11:00:01 it reads either 10:59 or
    // 11:00.
    EXPECT_TRUE(stamp == locale.toString(before, QLocale::ShortFormat) || stamp == locale.toString(after, QLocale::ShortFormat))
        << stamp.toStdString();
    EXPECT_EQ(text.mid(at + marker.size()), body);
}

TEST(ExportLogWriterTest, AppendsWholeEntriesWithLineFeedsOnly)
{
    testsupport::ScopedWorkDir dir;
    // The earlier content shows that the writer appends instead of starting the file anew.
    testsupport::putFile(dir.filePath("export.log"), "kept\n");
    const QDateTime before = QDateTime::currentDateTime();
    // The umlaut makes the later comparison depend on the file being written as UTF-8.
    ExportLogWriter::log(QStringLiteral("A"), QString::fromUtf8("B ä"));
    ExportLogWriter::log(QStringLiteral("C"), QStringLiteral("D"));
    const QDateTime after = QDateTime::currentDateTime();

    const QString text = QString::fromUtf8(testsupport::fileBytes(dir.filePath("export.log")));
    ASSERT_TRUE(text.startsWith(QStringLiteral("kept\n")));
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    // Skips the five characters of "kept\n". An entry ends with an empty line, so splitting at
    // "\n\n" yields the two entries and an empty rest.
    const QStringList entries = text.mid(5).split(QStringLiteral("\n\n"));
    ASSERT_EQ(entries.size(), 3) << text.toStdString(); // two entries, then nothing after the last empty line
    expectEntry(entries[0], QString::fromUtf8("A\nB ä"), before, after);
    expectEntry(entries[1], QStringLiteral("C\nD"), before, after);
    EXPECT_EQ(entries[2], QString());
}

TEST(ExportLogWriterTest, MissingTextAndUnopenableFileWriteNothing)
{
    testsupport::ScopedWorkDir dir;
    testsupport::putFile(dir.filePath("export.log"), "old\n");
    // A null second text drops the whole entry; not even the stamp or the first text is written.
    ExportLogWriter::log(QStringLiteral("x"), QString());
    EXPECT_EQ(testsupport::fileBytes(dir.filePath("export.log")), QByteArray("old\n"));
    {
        // A log that cannot be opened at all.
        testsupport::ScopedWorkDir other;
        // A directory under the log's name cannot be opened for writing, whatever rights the test
        // runs with.
        ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("export.log")));
        ExportLogWriter::log(QStringLiteral("A"), QStringLiteral("B"));
        EXPECT_TRUE(QFileInfo(other.filePath("export.log")).isDir());
    }
    {
        // A link planted under the log's name is not followed.
        testsupport::ScopedWorkDir other;
        const QString target = other.filePath("elsewhere");
        testsupport::putFile(target, "target\n");
        // The second argument is the name of the link, so export.log points to the target file.
        ASSERT_TRUE(QFile::link(target, other.filePath("export.log")));
        ExportLogWriter::log(QStringLiteral("A"), QStringLiteral("B"));
        EXPECT_EQ(testsupport::fileBytes(target), QByteArray("target\n"));
    }
    {
        // A FIFO under the log's name neither blocks the writer nor is written.
        testsupport::ScopedWorkDir other;
        // Opening a FIFO for writing normally waits for a reader, and there is none here, so a
        // writer that opened it that way would hang the test.
        ASSERT_EQ(::mkfifo(QFile::encodeName(other.filePath("export.log")).constData(), 0600), 0);
        ExportLogWriter::log(QStringLiteral("A"), QStringLiteral("B"));
        // The FIFO has not been replaced by a regular file either.
        EXPECT_FALSE(QFileInfo(other.filePath("export.log")).isFile());
    }
}

TEST(ExportLogWriterTest, FailuresArePrintedToStandardError)
{
    testsupport::ScopedWorkDir dir;
    testing::internal::CaptureStderr();
    // This time the first text is the null one, and the message goes to standard error instead of
    // reaching the caller as an exception.
    ExportLogWriter::log(QString(), QStringLiteral("x"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "NullPointerException: export log entry without text\n");

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("export.log")));
    testing::internal::CaptureStderr();
    ExportLogWriter::log(QStringLiteral("A"), QStringLiteral("B"));
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(printed.startsWith(QStringLiteral("IOException: export.log: "))) << printed.toStdString();
    // Being longer than the bare prefix and line feed proves that some reason is printed, without
    // tying the test to the system's wording.
    EXPECT_GT(printed.size(), QStringLiteral("IOException: export.log: \n").size()); // the reason follows
    EXPECT_EQ(printed.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(printed.endsWith(QLatin1Char('\n')));
}

TEST(ExportLogWriterTest, ReadOnlyFileIsLeftAlone)
{
    testsupport::ScopedWorkDir dir;
    testsupport::putFile(dir.filePath("export.log"), "old\n");
    QFile::setPermissions(dir.filePath("export.log"), QFileDevice::ReadOwner);
    // A superuser may write despite the permissions. Opening for append changes no content, so it
    // is a harmless way to find out before the writer is called.
    if (QFile(dir.filePath("export.log")).open(QIODevice::Append))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    ExportLogWriter::log(QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(testsupport::fileBytes(dir.filePath("export.log")), QByteArray("old\n"));
}

TEST(ExportLogWriterTest, EntriesOfTwoThreadsStayWhole)
{
    testsupport::ScopedWorkDir dir;
    const QString longA = QString(3000, QLatin1Char('a'));
    const QString longB = QString(3000, QLatin1Char('b'));
    // Both threads run this against the same file. With 3000 characters per first text, entries
    // that were written in pieces would be likely to mix visibly.
    auto writer = [](const QString& first, const QString& second) {
        for (int i = 0; i < 200; ++i)
            ExportLogWriter::log(first, second);
    };
    std::thread t1(writer, longA, QStringLiteral("1"));
    std::thread t2(writer, longB, QStringLiteral("2"));
    t1.join();
    t2.join();
    const QString text = QString::fromUtf8(testsupport::fileBytes(dir.filePath("export.log")));
    // The letter and the digit belong together, so an entry made of one thread's first text and
    // the other's second text does not match.
    const QRegularExpression entry(QStringLiteral("[^\\n]* - Export: (a{3000}\\n1|b{3000}\\n2)\\n\\n"));
    int count = 0;
    for (qsizetype at = 0; at < text.size(); ++count) {
        // The match has to begin exactly at `at`. Without the anchor the search could skip over
        // stray text between two entries and miss the damage.
        const auto m = entry.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        ASSERT_TRUE(m.hasMatch()) << "broken entry at " << at;
        // A match includes its closing empty line, so the position always moves on and the next
        // entry starts right here.
        at = m.capturedEnd();
    }
    // Two threads with 200 entries each; a smaller number would mean that entries were lost.
    EXPECT_EQ(count, 400);
}

TEST(ExportModelFactoryTest, EveryNameFailsAsUnknownWithItsCause)
{
    // The null name stands for a store in which the key was never set; the other names a model
    // that cannot be created.
    for (const QString& name : {QString(), QStringLiteral("orv2.export.SomeModel")}) {
        PreferenceStore store;
        if (!name.isNull())
            store.setValue(QStringLiteral("exportModelFactory_currentModel"), name);
        try {
            ExportModelFactory::createCurrentModel(store);
            ADD_FAILURE() << "created a model for " << name.toStdString();
        } catch (const RuntimeException& e) {
            // Stops here when there is no cause, because the next lines dereference it.
            ASSERT_TRUE(e.cause());
            EXPECT_EQ(e.cause()->typeName(), QStringLiteral("ClassNotFoundException"));
            // An unset preference is reported as an empty class name.
            EXPECT_EQ(e.cause()->message(), name.isNull() ? QStringLiteral("") : name);
        }
    }
}

TEST(NameDefaultsFillerTest, FillsOnlyEmptyNameFields)
{
    AddressVO record;
    record.setField(QStringLiteral("Anna"), QStringLiteral("AddressVO_First_Name"));
    // The defaults are given as salutation, first name and last name. "Max" loses against the
    // "Anna" already in the record, and " Muster " is stored without its blanks.
    NameDefaultsFiller::fill(record, {QStringLiteral("Frau"), QStringLiteral("Max"), QStringLiteral(" Muster ")});
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_Salutation")), QStringLiteral("Frau"));
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_First_Name")), QStringLiteral("Anna"));
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_Last_Name")), QStringLiteral("Muster"));

    AddressVO blank;
    // Blank, empty and null defaults all count as no default, so the fields stay null instead of
    // becoming empty texts.
    NameDefaultsFiller::fill(blank, {QStringLiteral("  "), QStringLiteral(""), QString()});
    EXPECT_TRUE(blank.getField(QStringLiteral("AddressVO_Salutation")).isNull());
    EXPECT_TRUE(blank.getField(QStringLiteral("AddressVO_First_Name")).isNull());
    EXPECT_TRUE(blank.getField(QStringLiteral("AddressVO_Last_Name")).isNull());
}

} // namespace
