#include "LoopbackHttp.h"
#include "WaitUntil.h"

#include "addressparser/LinkSettings.h"
#include "addressparser/view/FeedbackSites.h"
#include "addressparser/view/NewVersionNotice.h"
#include "addressparser/view/NoticePopup.h"
#include "addressparser/view/VersionCheckThread.h"
#include "addressparser/view/VersionChecker.h"
#include "addressparser/view/VersionNoticeShower.h"

#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QThread>
#include <gtest/gtest.h>
#include <mutex>

namespace {

const QString TITLE = QStringLiteral("Karvelo LiteLine");

/// Records what a check shows and on which thread.
class RecordingNotices : public VersionNotices {
public:
    void newVersion(const VersionNoticeContext&, const QString& newest, const QString& download) override
    {
        add(QStringLiteral("new ") + newest + QStringLiteral(" ") + download);
    }
    void noNewVersion(const VersionNoticeContext&) override { add(QStringLiteral("none")); }
    void serverError(const VersionNoticeContext&) override { add(QStringLiteral("error")); }

    QStringList seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    bool allOnGuiThread() const { return m_allOnGui; }

private:
    void add(const QString& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_allOnGui = m_allOnGui && QThread::currentThread() == qApp->thread();
        m_seen.append(text);
    }
    mutable std::mutex m_mutex;
    QStringList m_seen;
    bool m_allOnGui = true;
};

class VersionCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_store.setValue(FeedbackSites::VERSION_BASE_KEY, m_server.url(QStringLiteral("/download/")));
        m_opener = std::make_shared<RecordingUrlOpener>();
        Platform::setUrlOpener(m_opener);
    }
    void TearDown() override { Platform::setUrlOpener(nullptr); }

    void serve(const QByteArray& body, int code = 200)
    {
        m_server.answer("/download/Karvelo_LiteLine_version",
                        LoopbackHttpServer::response(code, "OK", "text/plain", body));
    }

    /// Runs one check to its end and gives what it showed.
    QStringList check(bool showNotAvailable, bool showErrors)
    {
        auto notices = std::make_shared<RecordingNotices>();
        VersionCheckThread thread(&m_store, TITLE, QPixmap(), QStringLiteral("2.4.5"), showNotAvailable, showErrors,
                                  !showErrors, notices);
        bool done = false;
        QThread* worker = QThread::create([&] { thread.run(); });
        QObject::connect(worker, &QThread::finished, [&] { done = true; });
        worker->start();
        EXPECT_TRUE(testsupport::waitUntil([&] { return done; }, 20000));
        worker->wait();
        delete worker;
        QCoreApplication::processEvents(); // the posted notices
        EXPECT_TRUE(notices->allOnGuiThread());
        return notices->seen();
    }

    LoopbackHttpServer m_server;
    PreferenceStore m_store;
    std::shared_ptr<RecordingUrlOpener> m_opener;
};

} // namespace

TEST(VersionCompareTest, PartsCompareByValueAndAMissingPartCountsZero)
{
    const struct {
        const char* left;
        const char* right;
        int order;
    } cases[] = {
        {"2.4.5", "2.4.6", -1}, {"2.4.5", "2.4.5", 0}, {"2.4.5", "2.4.10", -1}, {"2.4.10", "2.4.9", 1},
        {"2.4", "2.4.0", 0},    {"2.4", "2.4.1", -1},  {"3", "2.9.9", 1},       {"2.4.5", "2.4.5b", -1},
        {"2.4.x", "2.4.5", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionCheckThread::compareVersions(c.left, c.right), c.order) << c.left << " " << c.right;
}

TEST(VersionCompareTest, AnswerDecidesByItsFirstThreeLines)
{
    const struct {
        const char* answer;
        bool newer;
    } cases[] = {
        {"Karvelo LiteLine\n2.4.6\nhttp://x/dl\n", true},
        {"Karvelo LiteLine\n2.4.5\nhttp://x/dl", false},
        {"Karvelo LiteLine\n2.4.10\nhttps://x/dl", true},
        {"Karvelo LiteLine\r\n2.4.6\r\nhttp://x/dl\r\n", true},
        {"\n\nKarvelo LiteLine\n\n 2.4.6 \n\nhttp://x/dl\nmore", true},
        {"Karvelo LiteLine\n2.4.6", false},
        {"Karvelo Other\n2.4.6\nhttp://x/dl", false},
        {"karvelo liteline\n2.4.6\nhttp://x/dl", false},
        {"Karvelo LiteLine\n2.4.6\nfile:///etc/passwd", false},
        {"Karvelo LiteLine\n2.4.6\njavascript:alert(1)", false},
        {"Karvelo LiteLine\n \nhttp://x/dl", false},
    };
    for (const auto& c : cases) {
        const VersionCheckOutcome outcome = VersionCheckThread::evaluate(c.answer, TITLE, QStringLiteral("2.4.5"));
        EXPECT_EQ(outcome.newer, c.newer) << c.answer;
    }
    const VersionCheckOutcome found =
        VersionCheckThread::evaluate("Karvelo LiteLine\r\n 2.4.6\r\n http://x/dl \r\n", TITLE, QStringLiteral("2.4.5"));
    EXPECT_EQ(found.newestVersion, QStringLiteral("2.4.6"));
    EXPECT_EQ(found.downloadAddress, QStringLiteral("http://x/dl"));
}

TEST_F(VersionCheckTest, AsksTheServerForThisProductAndVersion)
{
    serve("Karvelo LiteLine\n2.4.6\nhttp://127.0.0.1/dl\n");
    EXPECT_EQ(check(false, false), QStringList{"new 2.4.6 http://127.0.0.1/dl"});
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests()[0].method, "GET");
    EXPECT_EQ(m_server.requests()[0].target, "/download/Karvelo_LiteLine_version?v=2.4.5");
}

TEST_F(VersionCheckTest, NotAvailableIsShownOnlyWhenAsked)
{
    serve("Karvelo LiteLine\n2.4.5\nhttp://127.0.0.1/dl\n");
    EXPECT_EQ(check(false, false), QStringList());
    EXPECT_EQ(check(true, true), QStringList{"none"});
}

TEST_F(VersionCheckTest, AnEmptyAnswerShowsNothingAlsoFromTheMenu)
{
    serve("");
    EXPECT_EQ(check(true, true), QStringList());
}

TEST_F(VersionCheckTest, AFailedCheckIsSilentAtStartAndAnErrorFromTheMenu)
{
    serve("gone", 500);
    EXPECT_EQ(check(false, false), QStringList());
    EXPECT_EQ(check(true, true), QStringList{"error"});

    m_store.setValue(FeedbackSites::VERSION_BASE_KEY, QStringLiteral("http://127.0.0.1:1/download/"));
    EXPECT_EQ(check(false, false), QStringList());
    EXPECT_EQ(check(true, true), QStringList{"error"});
}

TEST_F(VersionCheckTest, WithoutAVersionServerTheMenuCheckReportsItsError)
{
    m_store.setValue(FeedbackSites::VERSION_BASE_KEY, QString(""));
    EXPECT_EQ(check(true, true), QStringList{"error"});
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(VersionCheckTest, StarterRunsOnANamedWorkerAndSkipsTheStartUpCheckWithoutServer)
{
    serve("Karvelo LiteLine\n2.4.6\nhttp://127.0.0.1/dl\n");
    auto notices = std::make_shared<RecordingNotices>();
    VersionChecker::start(&m_store, TITLE, QPixmap(), QStringLiteral("2.4.5"), false, false, true, notices);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notices->seen().isEmpty(); }, 20000));
    EXPECT_EQ(notices->seen(), QStringList{"new 2.4.6 http://127.0.0.1/dl"});

    PreferenceStore empty;
    auto quiet = std::make_shared<RecordingNotices>();
    VersionChecker::start(&empty, TITLE, QPixmap(), QStringLiteral("2.4.5"), false, false, true, quiet);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(VersionCheckTest, HistoryPageIsEnglishOnlyForEnglish)
{
    m_store.setValue(LinkSettings::WEB_SITE_KEY, QStringLiteral("http://site"));
    m_store.setValue(QStringLiteral("language"), QStringLiteral("en"));
    EXPECT_EQ(NewVersionNotice::historyAddress(m_store), QStringLiteral("http://site/karvelo_history_en.htm"));
    m_store.setValue(QStringLiteral("language"), QStringLiteral("de"));
    EXPECT_EQ(NewVersionNotice::historyAddress(m_store), QStringLiteral("http://site/karvelo_history.htm"));
}

TEST_F(VersionCheckTest, NoticeOffersTheDownloadAndEscapesServerText)
{
    QString shownMessage;
    NoticePopup::Buttons shownButtons;
    NoticePopup::setShower([&](const QString&, const QPixmap&, int kind, const QString&, const QString& message,
                               const NoticePopup::Buttons& buttons) {
        EXPECT_EQ(kind, NoticePopup::INFORMATION);
        shownMessage = message;
        shownButtons = buttons;
    });
    VersionNoticeShower shower;
    shower.newVersion({TITLE, QPixmap(), &m_store, true}, QStringLiteral("2.4.6<b>"), QStringLiteral("https://x/dl"));
    NoticePopup::setShower({});
    EXPECT_TRUE(shownMessage.contains(QStringLiteral("2.4.6&lt;b&gt;"))) << shownMessage.toStdString();
    EXPECT_TRUE(shownMessage.contains(QStringLiteral("<a href=\""))) << shownMessage.toStdString();
    ASSERT_EQ(shownButtons.size(), 1);
    EXPECT_EQ(shownButtons[0].first, QStringLiteral("Download"));
    shownButtons[0].second();
    ASSERT_EQ(m_opener->urls().size(), 1);
    EXPECT_EQ(m_opener->urls()[0].toString(), QStringLiteral("https://x/dl"));
}

TEST_F(VersionCheckTest, DialogFormOpensTheDownloadOnlyForDownload)
{
    VersionNoticeShower shower;
    {
        ScopedDialogAnswers answers(0);
        shower.newVersion({TITLE, QPixmap(), &m_store, false}, QStringLiteral("2.4.6"), QStringLiteral("https://x/dl"));
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests()[0].kind, QStringLiteral("newVersion"));
    }
    EXPECT_TRUE(m_opener->urls().isEmpty());
    {
        ScopedDialogAnswers answers(1);
        shower.newVersion({TITLE, QPixmap(), &m_store, false}, QStringLiteral("2.4.6"), QStringLiteral("https://x/dl"));
    }
    EXPECT_EQ(m_opener->urls().size(), 1);
    {
        ScopedDialogAnswers answers;
        shower.serverError({TITLE, QPixmap(), &m_store, false});
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests()[0].text, QStringLiteral("Error connecting Version-Server"));
    }
}
