/*
 * Checks which addresses are handed to the desktop, in what form, and how a refusal or a failed
 * start is told to the caller. The fixture puts a recording opener into Platform, so nothing is
 * really opened and the tests compare the recorded addresses. WebPageFetcher and MailtoLauncher
 * report trouble by exceptions, while ShellOpen turns it into false or silence. The cases run from
 * accepted and refused addresses through the rewriting of HTML endings to mail and local files.
 */
#include "platform/MailtoLauncher.h"
#include "platform/OpenUrlListener.h"
#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/ShellOpen.h"
#include "platform/WebPageFetcher.h"

#include "TestSupport.h"

#include "util/AppLogger.h"

#include <QDir>
#include <QFile>
#include <QUrlQuery>
#include "util/KvException.h"

#include <gtest/gtest.h>

namespace {

// The opener is registered before each test and taken out after it, since Platform is shared. A
// new fixture per test means that the recorded list starts empty, which the size checks rely on.
class UrlOpeningTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::setUrlOpener(m_opener); }
    void TearDown() override { Platform::setUrlOpener(nullptr); }
    std::shared_ptr<RecordingUrlOpener> m_opener = std::make_shared<RecordingUrlOpener>();
};

} // namespace

TEST_F(UrlOpeningTest, WebMailAndFileUrlsAreOpened)
{
    // The last entry has its scheme in capitals: schemes are compared without regard to case, and
    // QUrl lowers them, so the comparison below still holds.
    const QStringList urls = {QStringLiteral("http://example.org/a?b=c"), QStringLiteral("https://example.org/"),
                              QStringLiteral("mailto:info@example.org"), QStringLiteral("file:///tmp/x.pdf"),
                              QStringLiteral("HTTPS://example.org/UPPER")};
    for (const QString& url : urls)
        WebPageFetcher::openUrl(url);
    // Asserted, because the loop below would otherwise index past the end of a shorter list.
    ASSERT_EQ(m_opener->urls().size(), urls.size());
    for (int i = 0; i < urls.size(); ++i)
        EXPECT_EQ(m_opener->urls()[i], QUrl(urls[i]));

    OpenUrlListener(QStringLiteral("https://example.org/listener")).handleEvent();
    EXPECT_EQ(m_opener->urls().last(), QUrl(QStringLiteral("https://example.org/listener")));
}

TEST_F(UrlOpeningTest, AnythingElseIsRefused)
{
    testsupport::ScopedWorkDir dir;
    const QString logFile = dir.filePath(QStringLiteral("refused.log"));
    AppLogger::setLogFilePath(logFile);
    // The entries fail in different ways: a scheme that is not allowed, no scheme at all, a drive
    // letter that reads like a scheme, a host without a scheme, and an empty text.
    for (const char* url : {"javascript:alert(1)", "cmd.exe /C calc", "calc.exe", "ftp://example.org/x", "",
                            "C:\\Windows\\notepad.exe", "data:text/html,<b>x</b>", "//example.org/x"}) {
        EXPECT_THROW(WebPageFetcher::openUrl(QString::fromLatin1(url)), IOException) << url;
    }
    EXPECT_TRUE(m_opener->urls().isEmpty());
    // Points the logger away from refused.log before the file is read and its folder is removed.
    AppLogger::setLogFilePath(QStringLiteral("file.log"));
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("SEVERE: Refused to open an address"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("\"javascript\"")));
    // The address itself is user data and stays out of the log.
    EXPECT_FALSE(logged.contains(QStringLiteral("alert(1)")));
    try {
        // Null is a caller's mistake and gives another exception than the empty text in the list
        // above, which is refused like a bad address.
        WebPageFetcher::openUrl(QString());
        FAIL() << "expected the not-null assertion";
    } catch (const IllegalStateException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Assertion failed: Value of url is null."));
    }
}

TEST_F(UrlOpeningTest, FailedStartReachesTheCaller)
{
    // Address and mail texts are valid, so the exceptions can come only from the opener's failure.
    m_opener->setSucceeds(false);
    EXPECT_THROW(WebPageFetcher::openUrl(QStringLiteral("https://example.org/")), IOException);
    EXPECT_THROW(MailtoLauncher::compose(QStringLiteral("s"), QStringLiteral("b")), IOException);
}

TEST_F(UrlOpeningTest, HtmlEndingsAreRewrittenForLaunch)
{
    // A lower-case .htm or .html at the very end gets its last letter escaped: m is 6D and l is 6C
    // in hex, so a.html becomes a.htm%6C. Capitals, a longer ending or a query behind it leave the
    // text alone.
    const struct {
        const char* url;
        const char* launched;
    } cases[] = {
        {"page.htm", "page.ht%6D"},
        {"help/page.htm", "help/page.ht%6D"},
        {"a.html", "a.htm%6C"},
        {"page.HTML", "page.HTML"},
        {"page.HTM", "page.HTM"},
        {"x.htmlx", "x.htmlx"},
        {"x.htm?y", "x.htm?y"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebPageFetcher::launchForm(QString::fromLatin1(c.url)), QString::fromLatin1(c.launched)) << c.url;

    // The escaped letter is the same address to the desktop.
    WebPageFetcher::openUrl(QStringLiteral("https://example.org/help/page.htm"));
    ASSERT_EQ(m_opener->urls().size(), 1);
    EXPECT_EQ(m_opener->urls()[0], QUrl(QStringLiteral("https://example.org/help/page.ht%6D")));
    // As text the escape survives; a QUrl compares equal either way.
    EXPECT_EQ(m_opener->addresses(), QStringList{QStringLiteral("https://example.org/help/page.ht%6D")});
}

TEST_F(UrlOpeningTest, MailHasNoRecipientAndItsValuesArriveIntact)
{
    MailtoLauncher::compose(QStringLiteral("Hello"), QStringLiteral("Text"));
    ASSERT_EQ(m_opener->urls().size(), 1);
    // No address stands between "mailto:" and the question mark, and the body comes before the
    // subject although compose() takes the subject first.
    EXPECT_EQ(m_opener->urls()[0].toString(), QStringLiteral("mailto:?body=Text&subject=Hello"));

    // Each special character could break the link if left bare: & would start another item, # a
    // fragment, and % an escape. The mix of \n and \r\n shows that line ends are not unified.
    const QString body = QStringLiteral("Fish & Chips #1\nline two\r\n100% + 1 = ?x=y&z");
    MailtoLauncher::compose(QStringLiteral(""), body);
    ASSERT_EQ(m_opener->urls().size(), 2);
    const QUrl mail = m_opener->urls()[1];
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(mail.path().isEmpty());
    const QUrlQuery query(mail);
    // Two items and no more: the & characters in the body did not split it, and the empty subject
    // is still there.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral(""));
    EXPECT_FALSE(mail.hasFragment());

    // Null is refused for either text, while the empty subject above was accepted.
    EXPECT_THROW(MailtoLauncher::compose(QString(), QStringLiteral("b")), IllegalStateException);
    EXPECT_THROW(MailtoLauncher::compose(QStringLiteral("s"), QString()), IllegalStateException);
}

TEST_F(UrlOpeningTest, ShellOpenSwallowsWhatItCannotOpen)
{
    testsupport::ScopedWorkDir dir;
    const QString file = dir.filePath(QStringLiteral("a b.txt"));
    // Creates the empty file; the temporary QFile closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);

    EXPECT_FALSE(ShellOpen::openTarget(QString()));
    // The same address makes WebPageFetcher throw; here the caller just gets false.
    EXPECT_FALSE(ShellOpen::openTarget(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(ShellOpen::openTarget(dir.filePath(QStringLiteral("missing.txt"))));
    ShellOpen::openFile(QString());
    ShellOpen::openFile(dir.path()); // a folder is no plain file
    // None of the five calls above may have reached the opener.
    EXPECT_TRUE(m_opener->urls().isEmpty());

    EXPECT_TRUE(ShellOpen::openTarget(file));
    ShellOpen::openFile(file);
    EXPECT_TRUE(ShellOpen::openTarget(QStringLiteral("https://example.org/")));
    ASSERT_EQ(m_opener->urls().size(), 3);
    // The plain path was turned into a file URL, with the blank in "a b.txt" handled by QUrl and
    // not taken as a separator.
    EXPECT_EQ(m_opener->urls()[0], QUrl::fromLocalFile(file));
    EXPECT_EQ(m_opener->urls()[1], QUrl::fromLocalFile(file));

    m_opener->setSucceeds(false);
    // The file exists and was opened a moment ago, so this false stems from the opener's failure,
    // again without an exception.
    EXPECT_FALSE(ShellOpen::openTarget(file));
}
