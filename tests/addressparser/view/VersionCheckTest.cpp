/*
 * Follows a version check from the server's answer to the notice on screen: comparing versions,
 * reading the answer, fetching it on a worker thread, and showing the outcome as a popup or a
 * dialog. The tests of the fetch give the check a recorder in place of real notices; since notices
 * are posted to the GUI thread, a test has to let events run before it reads them. Other tests
 * call the notice classes directly and look at the buttons, dialogs or popups they produce. The
 * URL opener, the popup shower and the popup timings are global, so they are put back after use.
 */
#include "FakeMainWindow.h"
#include "LoopbackHttp.h"
#include "WaitUntil.h"

#include "addressparser/LinkSettings.h"
#include "addressparser/view/FeedbackSites.h"
#include "addressparser/view/NewVersionDialog.h"
#include "addressparser/view/NewVersionNotice.h"
#include "addressparser/view/NoNewVersionNotice.h"
#include "addressparser/view/NoticePopup.h"
#include "addressparser/view/VersionCheckAction.h"
#include "addressparser/view/VersionCheckThread.h"
#include "addressparser/view/VersionChecker.h"
#include "addressparser/view/VersionNoticeShower.h"

#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/SlideyPopup.h"
#include "viewutils/SlideyThread.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// Also the first line a valid answer must carry, and, with its space turned into '_', the start of
// the file name asked from the server.
const QString TITLE = QStringLiteral("Karvelo LiteLine");

/// Records what a check shows and on which thread.
class RecordingNotices : public VersionNotices {
public:
    void newVersion(const VersionNoticeContext& context, const QString& newest, const QString& download) override
    {
        add(QStringLiteral("new ") + newest + QStringLiteral(" ") + download, context);
    }
    void noNewVersion(const VersionNoticeContext& context) override { add(QStringLiteral("none"), context); }
    void serverError(const VersionNoticeContext& context) override { add(QStringLiteral("error"), context); }

    QStringList seen() const
    {
        // A check runs on a worker while the test polls from the GUI thread, so the lists are
        // guarded and handed out as copies.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    bool allOnGuiThread() const { return m_allOnGui; }
    /// "popup" or "dialog" per notice, with the product title it was for.
    QStringList forms() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_forms;
    }

private:
    void add(const QString& text, const VersionNoticeContext& context)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // One notice on a wrong thread turns the flag false for good; with no notice at all it
        // stays true.
        m_allOnGui = m_allOnGui && QThread::currentThread() == qApp->thread();
        m_seen.append(text);
        m_forms.append((context.popupForm ? QStringLiteral("popup ") : QStringLiteral("dialog ")) + context.productTitle);
    }
    // Mutable, so that the const readers can lock it.
    mutable std::mutex m_mutex;
    QStringList m_seen;
    QStringList m_forms;
    bool m_allOnGui = true;
};

// Each test gets its own server, store and URL recorder, so request counts and opened addresses
// start at zero.
class VersionCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The key holds a base address ending in '/', to which the check adds the product's file
        // name.
        m_store.setValue(FeedbackSites::VERSION_BASE_KEY, m_server.url(QStringLiteral("/download/")));
        // Collects the addresses that would otherwise open in a browser. The test keeps a share of
        // it to read them afterwards.
        m_opener = std::make_shared<RecordingUrlOpener>();
        Platform::setUrlOpener(m_opener);
    }
    // The opener is global, so the recorder is taken out again before the next test.
    void TearDown() override { Platform::setUrlOpener(nullptr); }

    void serve(const QByteArray& body, int code = 200)
    {
        // The path is the product title with '_' for the space, followed by "_version".
        m_server.answer("/download/Karvelo_LiteLine_version",
                        LoopbackHttpServer::response(code, "OK", "text/plain", body));
    }

    /// Runs one check to its end and gives what it showed.
    QStringList check(bool showNotAvailable, bool showErrors)
    {
        auto notices = std::make_shared<RecordingNotices>();
        // The last flag chooses popups, and is derived here: a check that reports errors is the
        // menu's and uses dialogs, a silent one is the start-up check and uses popups.
        VersionCheckThread thread(&m_store, TITLE, QPixmap(), QStringLiteral("2.4.5"), showNotAvailable, showErrors,
                                  !showErrors, notices);
        bool done = false;
        // run() is called on a thread made here, so that the test can tell when the check has
        // ended. `thread` is a local object, and the worker must be over before this method
        // returns.
        QThread* worker = QThread::create([&] { thread.run(); });
        QObject::connect(worker, &QThread::finished, [&] { done = true; });
        worker->start();
        EXPECT_TRUE(testsupport::waitUntil([&] { return done; }, 20000));
        // finished() is emitted slightly before the thread has really ended, and destroying a
        // running QThread aborts the program, so this wait must come before the delete.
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
    // The first part that differs decides, so "3" beats "2.9.9". Parts count as numbers: 2.4.10 is
    // above 2.4.9, although text order would say the opposite. A missing part is zero, which makes
    // 2.4 equal to 2.4.0. A part with letters ranks above the plain number here: "5b" and "x" are
    // both above "5".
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
    // Title, version and address are taken from the first lines that are not empty, with either
    // kind of line end, and further lines are ignored. A match needs all three: the exact title
    // including upper and lower case, a version above 2.4.5, and an address with http or https. A
    // missing or blank line leads to "not newer", not to an error.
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
    // The result fields must come out trimmed: neither the spaces nor the '\r' of the line ends
    // may stay in the version or the address.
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
    // The running version goes along as the query value "v", and the space of the title is '_' in
    // the path.
    EXPECT_EQ(m_server.requests()[0].target, "/download/Karvelo_LiteLine_version?v=2.4.5");
}

TEST_F(VersionCheckTest, NotAvailableIsShownOnlyWhenAsked)
{
    // The served version equals the running one, so the outcome is "nothing new".
    serve("Karvelo LiteLine\n2.4.5\nhttp://127.0.0.1/dl\n");
    EXPECT_EQ(check(false, false), QStringList());
    // Only the first flag matters here, since the request itself succeeds and there is no error to
    // show.
    EXPECT_EQ(check(true, true), QStringList{"none"});
}

TEST_F(VersionCheckTest, AnEmptyAnswerShowsNothingAlsoFromTheMenu)
{
    // A successful but empty answer is a case of its own: it counts neither as a failure nor as
    // "nothing new", so even with both flags set no notice appears.
    serve("");
    EXPECT_EQ(check(true, true), QStringList());
}

TEST_F(VersionCheckTest, AFailedCheckIsSilentAtStartAndAnErrorFromTheMenu)
{
    // The status alone makes this a failure; the body is not a valid answer either way.
    serve("gone", 500);
    EXPECT_EQ(check(false, false), QStringList());
    EXPECT_EQ(check(true, true), QStringList{"error"});

    // Now the connection itself fails and no status arrives. The outcome must be the same as for
    // the status 500.
    m_store.setValue(FeedbackSites::VERSION_BASE_KEY, QStringLiteral("http://127.0.0.1:1/download/"));
    EXPECT_EQ(check(false, false), QStringList());
    EXPECT_EQ(check(true, true), QStringList{"error"});
}

TEST_F(VersionCheckTest, WithoutAVersionServerTheMenuCheckReportsItsError)
{
    m_store.setValue(FeedbackSites::VERSION_BASE_KEY, QString(""));
    // Without a base address the check reports its error and sends nothing, as the empty request
    // list below confirms.
    EXPECT_EQ(check(true, true), QStringList{"error"});
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(VersionCheckTest, StarterRunsOnANamedWorkerAndSkipsTheStartUpCheckWithoutServer)
{
    serve("Karvelo LiteLine\n2.4.6\nhttp://127.0.0.1/dl\n");
    auto notices = std::make_shared<RecordingNotices>();
    // start() returns while the check is still running on its worker, so the notice has to be
    // waited for.
    VersionChecker::start(&m_store, TITLE, QPixmap(), QStringLiteral("2.4.5"), false, false, true, notices);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notices->seen().isEmpty(); }, 20000));
    EXPECT_EQ(notices->seen(), QStringList{"new 2.4.6 http://127.0.0.1/dl"});

    // Nothing was set in this store, so there is no version server and the start-up check must not
    // go out. The request count stays at the one from the first start.
    PreferenceStore empty;
    auto quiet = std::make_shared<RecordingNotices>();
    VersionChecker::start(&empty, TITLE, QPixmap(), QStringLiteral("2.4.5"), false, false, true, quiet);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(VersionCheckTest, HistoryPageIsEnglishOnlyForEnglish)
{
    m_store.setValue(LinkSettings::WEB_SITE_KEY, QStringLiteral("http://site"));
    // "en" selects the page with the "_en" suffix, while "de" gets the name without one; both are
    // appended to the web site address after a '/'.
    m_store.setValue(QStringLiteral("language"), QStringLiteral("en"));
    EXPECT_EQ(NewVersionNotice::historyAddress(m_store), QStringLiteral("http://site/karvelo_history_en.htm"));
    m_store.setValue(QStringLiteral("language"), QStringLiteral("de"));
    EXPECT_EQ(NewVersionNotice::historyAddress(m_store), QStringLiteral("http://site/karvelo_history.htm"));
}

TEST_F(VersionCheckTest, NoticeOffersTheDownloadAndEscapesServerText)
{
    QString shownMessage;
    NoticePopup::Buttons shownButtons;
    // Takes the place of the real popup and keeps the message and buttons. It captures local
    // variables by reference, so it must be removed before they go out of scope.
    NoticePopup::setShower([&](const QString&, const QPixmap&, int kind, const QString&, const QString& message,
                               const NoticePopup::Buttons& buttons) {
        EXPECT_EQ(kind, NoticePopup::INFORMATION);
        shownMessage = message;
        shownButtons = buttons;
    });
    VersionNoticeShower shower;
    // The version text comes from the server and is shown as rich text, so its "<b>" must appear
    // escaped. The notice's own link must remain real markup.
    shower.newVersion({TITLE, QPixmap(), &m_store, true}, QStringLiteral("2.4.6<b>"), QStringLiteral("https://x/dl"));
    NoticePopup::setShower({});
    EXPECT_TRUE(shownMessage.contains(QStringLiteral("2.4.6&lt;b&gt;"))) << shownMessage.toStdString();
    EXPECT_TRUE(shownMessage.contains(QStringLiteral("<a href=\""))) << shownMessage.toStdString();
    ASSERT_EQ(shownButtons.size(), 1);
    EXPECT_EQ(shownButtons[0].first, QStringLiteral("Download"));
    // Pressed after newVersion() has returned and its temporary arguments are gone, so the handler
    // needs its own copy of the address.
    shownButtons[0].second();
    ASSERT_EQ(m_opener->urls().size(), 1);
    EXPECT_EQ(m_opener->urls()[0].toString(), QStringLiteral("https://x/dl"));
}

TEST_F(VersionCheckTest, DialogFormOpensTheDownloadOnlyForDownload)
{
    VersionNoticeShower shower;
    {
        // Answer 0 closes the dialog without a download, and answer 1 further down is the download
        // button.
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
    // The single address comes from the second dialog, as the list was still empty after the
    // first.
    EXPECT_EQ(m_opener->urls().size(), 1);
    {
        ScopedDialogAnswers answers;
        shower.serverError({TITLE, QPixmap(), &m_store, false});
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests()[0].text, QStringLiteral("Error connecting Version-Server"));
    }
    {
        // Without a server address the notice names that cause, not the network or the proxy.
        m_store.setValue(FeedbackSites::VERSION_BASE_KEY, QString(""));
        ScopedDialogAnswers answers;
        // The address was emptied after the fixture had set it, so the cause is found by looking
        // into the store when the notice is shown.
        shower.serverError({TITLE, QPixmap(), &m_store, false});
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests()[0].kind, QStringLiteral("errorStatus"));
        EXPECT_EQ(answers.requests()[0].text, QStringLiteral("No version server is configured: no version check is possible."));
    }
}

TEST_F(VersionCheckTest, NewVersionDialogOpensTheHistoryThroughTheRuleAndKeepsNoFocusOnTheLink)
{
    m_store.setValue(LinkSettings::WEB_SITE_KEY, QStringLiteral("http://site"));
    m_store.setValue(QStringLiteral("language"), QStringLiteral("en"));
    // The history address is fixed when the dialog is built; the label's signal only triggers the
    // opening.
    NewVersionDialog dialog(nullptr, QStringLiteral("Version Check"), QStringLiteral("A new version"),
                            NewVersionNotice::historyAddress(m_store));
    dialog.show();
    auto* link = dialog.findChild<QLabel*>(QStringLiteral("historyLink"));
    auto* holder = dialog.findChild<QWidget*>(QStringLiteral("linkHolder"));
    ASSERT_NE(link, nullptr);
    ASSERT_NE(holder, nullptr);
    // Focus starts on the button, so the last check proves that using the link moved it to the
    // holder.
    dialog.findChild<QPushButton*>(QStringLiteral("download"))->setFocus();
    // Emitted by hand with a foreign address, to show that the address passed by the label is not
    // the one opened.
    emit link->linkActivated(QStringLiteral("http://elsewhere.example/"));
    // The dialog's own address goes out, by the rule that rewrites ".htm".
    EXPECT_EQ(m_opener->addresses(), QStringList{"http://site/karvelo_history_en.ht%6D"});
    // focusWidget() tells which child of the dialog last received focus, even if the window is not
    // the active one, so the result does not depend on the desktop.
    EXPECT_EQ(dialog.focusWidget(), holder);
}

TEST_F(VersionCheckTest, MenuActionReportsEveryOutcomeInDialogsAndNeedsAWindow)
{
    // The action takes its server address from this window's own store, not from the fixture's
    // m_store.
    FakeMainWindow window;
    window.store.setValue(FeedbackSites::VERSION_BASE_KEY, m_server.url(QStringLiteral("/download/")));
    serve("Karvelo LiteLine\n2.4.5\nhttp://127.0.0.1/dl\n");
    auto notices = std::make_shared<RecordingNotices>();
    // The action is a temporary and is gone after this statement, while its check still runs, so
    // the check may not depend on it.
    VersionCheckAction(&window, notices).widgetSelected({});
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notices->seen().isEmpty(); }, 20000));
    EXPECT_EQ(notices->seen(), QStringList{"none"});
    EXPECT_EQ(notices->forms(), QStringList{"dialog Karvelo LiteLine"});
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests()[0].target, "/download/Karvelo_LiteLine_version?v=2.4.5");

    window.store.setValue(FeedbackSites::VERSION_BASE_KEY, QStringLiteral("http://127.0.0.1:1/download/"));
    VersionCheckAction(&window, notices).widgetSelected({});
    // The same recorder serves all the checks in this test, so the waits count up: one notice,
    // then two, then three.
    ASSERT_TRUE(testsupport::waitUntil([&] { return notices->seen().size() == 2; }, 20000));
    EXPECT_EQ(notices->seen().value(1), QStringLiteral("error"));

    // The start-up form stays quiet about "nothing new".
    window.store.setValue(FeedbackSites::VERSION_BASE_KEY, m_server.url(QStringLiteral("/download/")));
    // A newer version is served, because for an equal one the start-up form would show nothing and
    // the wait below would run out.
    serve("Karvelo LiteLine\n2.4.6\nhttp://127.0.0.1/dl\n");
    VersionCheckAction::startFor(window, false, notices);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notices->seen().size() == 3; }, 20000));
    EXPECT_EQ(notices->forms().value(2), QStringLiteral("popup Karvelo LiteLine"));

    // Without a window the action does nothing, not even an error notice.
    VersionCheckAction(nullptr, notices).widgetSelected({});
    QCoreApplication::processEvents();
    // One request from the first menu check and one from the start-up check; the second menu check
    // went to the other port and never reached this server.
    EXPECT_EQ(m_server.requests().size(), 2);
}

/// The notices of a check as they really show, at the program's pace made short.
class VersionNoticeWindowTest : public VersionCheckTest {
protected:
    void SetUp() override
    {
        VersionCheckTest::SetUp();
        // The last value is the display time. It must stay well below the 200 ms that the tests
        // wait when they show that a popup remains.
        SlideyThread::setTimings(1, 5, 60);
    }
    void TearDown() override
    {
        for (SlideyPopup* popup : SlideyPopup::getOpenPopups())
            SlideyPopup::close(popup);
        // Popups leave step by step while events run, so the list has to be empty before the
        // timings are reset and the base fixture is taken down.
        EXPECT_TRUE(testsupport::waitUntil([] { return SlideyPopup::getOpenPopups().isEmpty(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SlideyThread::resetTimings();
        VersionCheckTest::TearDown();
    }
    // True between sliding in and sliding out. A popup without a thread does not count as
    // standing.
    static bool standing(SlideyPopup* popup)
    {
        return popup->getThread() && popup->getThread()->phase() == SlideyThread::Phase::Standing;
    }
    /// The one notice up after `show` ran.
    static SlideyPopup* shown(const std::function<void()>& show)
    {
        show();
        const QList<SlideyPopup*> open = SlideyPopup::getOpenPopups();
        EXPECT_EQ(open.size(), 1);
        // Gives null for an empty list, so callers assert the pointer before using it. The count
        // above is only an EXPECT, because an ASSERT cannot be used in a function that returns a
        // value.
        return open.value(0);
    }
};

TEST_F(VersionNoticeWindowTest, InformationLeavesAfterItsTimeUnlessHoveredAndAnErrorStays)
{
    const VersionNoticeContext popup{TITLE, QPixmap(), &m_store, true};
    SlideyPopup* quiet = shown([&] { NoNewVersionNotice::run(popup); });
    ASSERT_NE(quiet, nullptr);
    EXPECT_EQ(quiet->getKind(), SlideyPopup::ICON_INFORMATION);
    EXPECT_TRUE(testsupport::waitUntil([] { return SlideyPopup::getOpenPopups().isEmpty(); }));

    SlideyPopup* found = shown([&] { NewVersionNotice::run(popup, QStringLiteral("2.4.6"), QStringLiteral("https://x/dl")); });
    ASSERT_NE(found, nullptr);
    // The hover is sent only once the popup stands, so the wait below measures the display time
    // and not the sliding in.
    ASSERT_TRUE(testsupport::waitUntil([&] { return standing(found); }));
    // The mouse is not really moved; the events are made by hand and sent to the popup's window.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(found->getShell(), &enter);
    QTest::qWait(200); // over three times the shortened display time
    EXPECT_TRUE(standing(found));
    EXPECT_EQ(SlideyPopup::getOpenPopups(), QList<SlideyPopup*>{found});
    QEvent leave(QEvent::Leave);
    // Once the mouse has left, the held popup must go away without being closed.
    QApplication::sendEvent(found->getShell(), &leave);
    EXPECT_TRUE(testsupport::waitUntil([] { return SlideyPopup::getOpenPopups().isEmpty(); }));

    SlideyPopup* error = shown([&] {
        NoticePopup::show(TITLE, QPixmap(), NoticePopup::ERROR, QStringLiteral("Version Check"), QStringLiteral("failed"), {});
    });
    ASSERT_NE(error, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return standing(error); }));
    // The same wait as for the hovered popup, but with no mouse over it: an error has no display
    // time and stays until it is closed.
    QTest::qWait(200);
    EXPECT_TRUE(standing(error));
    error->getShell()->close();
    EXPECT_TRUE(testsupport::waitUntil([] { return SlideyPopup::getOpenPopups().isEmpty(); }));
}
