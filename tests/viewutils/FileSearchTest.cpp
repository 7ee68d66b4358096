/*
 * Tests reading a file that the user picks and searching a folder tree for a file name. Scoped
 * objects answer the path pickers and message boxes and record each request, so a test can check
 * both the wording and how many boxes appeared. Files are created below the work folder and
 * compared by absolute path, the form in which the search reports its hits.
 */
#include "ViewUtilsTestHelpers.h"

#include "util/ProgressMonitor.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/FileDialogHelper.h"
#include "viewutils/SearchFileUtil.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Keeps the sub-task names that the search reports and can cancel at a chosen path, so the moment
// of cancelling does not depend on timing.
class CountingMonitor : public ProgressMonitor {
public:
    /// Cancels right after the sub-task that names `cancelAt`.
    explicit CountingMonitor(const QString& cancelAt = QString()) : m_cancelAt(cancelAt) {}
    bool isCanceled() const override { return m_canceled; }
    void setCanceled(bool canceled) override { m_canceled = canceled; }
    void subTask(const QString& name) override
    {
        subTasks << name;
        // The null check is needed because every string ends with an empty one; without it a
        // default monitor would cancel at the first sub-task.
        if (!m_cancelAt.isNull() && name.endsWith(m_cancelAt))
            m_canceled = true;
    }
    QStringList subTasks;

private:
    QString m_cancelAt;
    bool m_canceled = false;
};

class FileSearchTest : public viewtest::LoggedWorkDirTest {
protected:
    // Creates missing parent folders too, and returns the absolute path so that it can be compared
    // with search results directly.
    QString make(const QString& relative, const QByteArray& bytes = "x")
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QFileInfo(path).absoluteFilePath();
    }
    QString root() const { return QFileInfo(m_dir.path()).absoluteFilePath(); }
};

TEST_F(FileSearchTest, ReadFileContentDecodesAndReportsProblems)
{
    const QString utf8 = make(QStringLiteral("u.txt"), QByteArray("M\xc3\xbcller"));
    // The single byte FC is not valid UTF-8, so the reader has to fall back to a one-byte
    // encoding. Both files must give the same text.
    const QString ansi = make(QStringLiteral("a.txt"), QByteArray("M\xfcller"));
    const QString empty = make(QStringLiteral("e.txt"), QByteArray());
    const QString missing = m_dir.filePath(QStringLiteral("none.txt"));
    {
        // One answer is used per call, in this order. The null path stands for a cancelled picker,
        // which gives a null result and no message box.
        ScopedPathAnswers paths({utf8, ansi, QString()});
        ScopedDialogAnswers boxes;
        EXPECT_EQ(FileDialogHelper::readFileContent(nullptr), QStringLiteral("M\u00fcller"));
        EXPECT_EQ(FileDialogHelper::readFileContent(nullptr), QStringLiteral("M\u00fcller"));
        EXPECT_TRUE(FileDialogHelper::readFileContent(nullptr).isNull());
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(paths.requests().at(0).kind, QStringLiteral("openFile"));
    }
    ScopedPathAnswers paths({empty, missing});
    ScopedDialogAnswers boxes;
    // An empty file and a missing one also give null, but unlike a cancelled picker each of them
    // shows an error box.
    EXPECT_TRUE(FileDialogHelper::readFileContent(nullptr).isNull());
    EXPECT_TRUE(FileDialogHelper::readFileContent(nullptr).isNull());
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.requests().at(0).title, QStringLiteral("Error"));
    EXPECT_EQ(boxes.requests().at(0).text, QStringLiteral("File \"%1\" has no content").arg(empty));
    EXPECT_EQ(boxes.requests().at(1).text, QStringLiteral("File \"%1\" does not exist.").arg(missing));
}

TEST_F(FileSearchTest, ChosenFileThatIsNoRegularFileOrTooLargeIsRefusedWithoutBlocking)
{
    // A pipe nobody writes to would block a plain open for ever.
    const QString fifo = m_dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = make(QStringLiteral("large.csv"), QByteArray(2048, 'x'));
    // Exactly as long as the limit of 1024 bytes, which is still accepted; the 2048 bytes above
    // are refused.
    const QString fits = make(QStringLiteral("fits.csv"), QByteArray(1024, 'y'));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {fifo, QStringLiteral("File \"%1\" is not a regular file (but a folder, a pipe or a device) and is not read.").arg(fifo)},
        {QStringLiteral("/dev/zero"), QStringLiteral("File \"/dev/zero\" is not a regular file (but a folder, a pipe or a device) and is not read.")},
        {root(), QStringLiteral("File \"%1\" is not a regular file (but a folder, a pipe or a device) and is not read.").arg(root())},
        {large, QStringLiteral("File \"%1\" is larger than 1 KB and is not read.").arg(large)},
    };
    for (const auto& c : cases) {
        // A new object for each case, so that the count covers this case's box alone.
        ScopedDialogAnswers boxes;
        EXPECT_TRUE(FileDialogHelper::readChosenFile(nullptr, c.path, 1024).isNull()) << c.path.toStdString();
        ASSERT_EQ(boxes.count(), 1) << c.path.toStdString();
        EXPECT_EQ(boxes.requests().at(0).text, c.message);
    }
    ScopedDialogAnswers boxes;
    EXPECT_EQ(FileDialogHelper::readChosenFile(nullptr, fits, 1024).size(), 1024);
    EXPECT_EQ(boxes.count(), 0);

    // Files whose size the system does not tell are held to the limit while read.
    const ChosenFileReader::Result kernel = ChosenFileReader::read(QStringLiteral("/proc/self/maps"), 16);
    // Files below /proc report a size of 0, so a check of the size before reading would let this
    // one through the limit of 16 bytes.
    EXPECT_EQ(kernel.failure, ChosenFileReader::Failure::TooLarge);
    EXPECT_EQ(ChosenFileReader::read(m_dir.filePath(QStringLiteral("none"))).failure, ChosenFileReader::Failure::Missing);
}

TEST_F(FileSearchTest, SearchIgnoresCaseAndDescendsIntoFoldersOfThatName)
{
    const QString upper = make(QStringLiteral("b/OUTLOOK.EXE"));
    // The folder has the searched name but is no hit itself; the search goes through it and finds
    // the file two levels down.
    const QString lower = make(QStringLiteral("outlook.exe/c/outlook.exe"));
    make(QStringLiteral("a/other.exe"));
    // Must not be found: the whole name has to match, not just its beginning.
    const QString top = make(QStringLiteral("Outlook.exe.bak"));
    (void)top;
    QStringList results;
    CountingMonitor monitor;
    SearchFileUtil::searchFiles(root(), QStringLiteral("outlook.exe"), results, {}, monitor);
    EXPECT_EQ(results, (QStringList{upper, lower}));
    // The number in brackets is the count of hits so far, which is 0 at the first report.
    EXPECT_TRUE(monitor.subTasks.first().startsWith(QStringLiteral("Found (0) - search ")));

    // Skipped entries are passed over, folders as well as files.
    results.clear();
    SearchFileUtil::searchFiles(root(), QStringLiteral("outlook.exe"), results, {root() + QStringLiteral("/b")}, monitor);
    EXPECT_EQ(results, QStringList{lower});
}

TEST_F(FileSearchTest, CancelKeepsTheHitsSoFarAndLinksToFoldersEnd)
{
    const QString first = make(QStringLiteral("a/x.exe"));
    make(QStringLiteral("b/x.exe"));
    // The link leads back to the root. Following it would find the same files again by longer and
    // longer paths, so exactly two hits show that it is not followed.
    ASSERT_TRUE(QFile::link(root(), m_dir.filePath(QStringLiteral("a/loop"))));
    QStringList results;
    CountingMonitor all;
    SearchFileUtil::searchFiles(root(), QStringLiteral("x.exe"), results, {}, all);
    EXPECT_EQ(results.size(), 2);

    results.clear();
    CountingMonitor cancelling(QStringLiteral("/a/x.exe"));
    SearchFileUtil::searchFiles(root(), QStringLiteral("x.exe"), results, {}, cancelling);
    // The cancel is raised while a/x.exe is being reported, and that file still counts as a hit;
    // b/x.exe is no longer reached.
    EXPECT_EQ(results, QStringList{first});
}

TEST_F(FileSearchTest, ChooseAndSearchOffersEveryPathOnce)
{
    const QString one = make(QStringLiteral("p/tool.exe"));
    const QString two = make(QStringLiteral("q/TOOL.exe"));
    {
        ScopedPathAnswers folder({root()});
        ScopedDialogAnswers answers(QDialog::Accepted);
        // Accepting without picking anything returns the first path on offer.
        EXPECT_EQ(SearchFileUtil::chooseAndSearch(nullptr, QStringLiteral("tool.exe"), {}), one);
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests().at(0).title, QStringLiteral("SelectionDialog"));
        // The paths are offered one per line, and TOOL.exe is among them because case is ignored.
        EXPECT_EQ(answers.requests().at(0).text, one + QLatin1Char('\n') + two);
        EXPECT_EQ(folder.requests().at(0).kind, QStringLiteral("directory"));
    }
    {
        ScopedPathAnswers folder({root()});
        ScopedDialogAnswers answers(QDialog::Rejected);
        EXPECT_TRUE(SearchFileUtil::chooseAndSearch(nullptr, QStringLiteral("tool.exe"), {}).isNull());
    }
    {
        ScopedPathAnswers folder({root()});
        ScopedDialogAnswers answers(QDialog::Accepted);
        // The paths in the last argument are left out of the offer, so only the second file
        // remains and becomes the answer.
        EXPECT_EQ(SearchFileUtil::chooseAndSearch(nullptr, QStringLiteral("tool.exe"), {one}), two);
        EXPECT_EQ(answers.requests().at(0).text, two);
    }
    {
        ScopedPathAnswers folder({root()});
        ScopedDialogAnswers answers;
        // Without a hit there is no selection: the one box shown is the message naming the file
        // and the folder, and the result is null.
        EXPECT_TRUE(SearchFileUtil::chooseAndSearch(nullptr, QStringLiteral("missing.exe"), {}).isNull());
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests().at(0).text, QStringLiteral("missing.exe not found in ") + root());
    }
    ScopedPathAnswers cancelled({QString()});
    ScopedDialogAnswers none;
    EXPECT_TRUE(SearchFileUtil::chooseAndSearch(nullptr, QStringLiteral("tool.exe"), {}).isNull());
    // A cancelled folder picker ends the call before any search, so not even the "not found"
    // message appears.
    EXPECT_EQ(none.count(), 0);
}

} // namespace
