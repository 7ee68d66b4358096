/*
 * Drives the request dialog and the crash agent against an HTTP server on the loopback interface,
 * and compares what reaches the server with what the user is told. Tests either press a window's
 * own send or close, or call BugReportSender::sendBug directly, then read the recorded requests
 * and dialog answers. The windows' instances, the application window with its store, and the
 * sender's timeouts outlive a test, so SetUp writes the address and timeouts again and TearDown
 * closes what is open. A closed window goes by deferred deletion; those events must be flushed
 * before getWindow() is expected to be null or a new window is opened.
 */
#include "FakeMainWindow.h"
#include "LoopbackHttp.h"

#include "addressparser/view/BugReportSender.h"
#include "addressparser/view/CrashFeedbackAgent.h"
#include "addressparser/view/FeedbackSites.h"
#include "addressparser/view/IdDialog.h"
#include "addressparser/view/ModifyProxyErrorDialog.h"
#include "addressparser/view/SendBugDialog.h"
#include "addressparser/view/ShowSendBugDialog.h"
#include "addressparser/view/SupportOpeners.h"

#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/TextViewerShell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// The request dialog is expected to send this as its "app" field, and the direct calls of sendBug
// pass it in. Its space matters, because the encoded body must carry it as '+'.
const QByteArray REPORT_ID = "Karvelo LiteLine_2.4.5_20100317-1936";

/// One application window for the whole run, as in the program: the
/// windows' instances keep the first one they were opened with.
FakeMainWindow& application()
{
    // Built at the first call, so not before a test runs; at namespace scope it would be built
    // before main has started.
    static FakeMainWindow window;
    return window;
}

// Form encoding writes a space as '+', which QUrlQuery leaves as it is, so the plus signs are
// replaced before parsing. A literal plus arrives as %2B and is not touched: "a+b%2Bc" becomes "a
// b%2Bc", which reads as "a b+c" when fully decoded.
QUrlQuery formOf(const QByteArray& body)
{
    QByteArray text = body;
    text.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(text));
}

// GoogleTest builds a new fixture for each test, so the server's request list and the temporary
// directory start empty, while the application's store keeps what earlier tests wrote.
class SupportRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts "1,048,576" and "3/17/26" are in US English form, so the locale must
        // not come from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_server.answer("/sendBug.php", LoopbackHttpServer::response(200, "OK", "text/plain", "stored"));
        // Needed before every test: the store still holds the address of an earlier test's server,
        // or the refused or empty address that the proxy test leaves behind.
        application().store.setValue(FeedbackSites::SUPPORT_URL_KEY, m_server.url(QStringLiteral("/sendBug.php")));
        application().preferencePages.clear();
        // Static state as well: the silent-server test raises these values to 60000 and more, and
        // this brings 3000 back for the tests after it.
        BugReportSender::setTimeouts(HttpTimeouts{3000, 3000, 3000});
    }
    void TearDown() override
    {
        // An instance is null until its window was first opened, and its window is null once
        // closed, so both are checked. A window left open would spoil the next test, because
        // opening again keeps the existing window with its old texts.
        for (QWidget* window : {SendBugDialog::instance() ? SendBugDialog::instance()->getWindow() : nullptr,
                                CrashFeedbackAgent::instance() ? CrashFeedbackAgent::instance()->getWindow() : nullptr})
            if (window)
                window->close();
        // Deferred deletions wait for an event loop that these tests mostly do not run, so they
        // are carried out here and the next test finds no half-closed window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns the instance, not the window. Tests may hold on to this pointer across a close:
    // getWindow() turns null and later gives the new window. run() comes back while the window is
    // still open, so the test can fill in its fields.
    SendBugDialog* openDialog(const QString& request, const QString& data)
    {
        ShowSendBugDialog(&application(), request, data).run();
        return SendBugDialog::instance();
    }

    // Writes a file of exactly `size` bytes. The size is part of the name, so different sizes in
    // one test give different files. The file is flushed and closed by the QFile destructor on
    // return, which makes the path ready for reading.
    QString file(qint64 size)
    {
        const QString path = m_dir.filePath(QStringLiteral("report %1.bin").arg(size));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(size, 'x'));
        return path;
    }

    LoopbackHttpServer m_server;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SupportRequestTest, SendPostsTheFormFieldsAndClosesTheWindow)
{
    // The two texts are treated differently: the request is trimmed on its way into the window,
    // while the data is shown with its spaces and trimmed only when it is sent, as the "data"
    // field below shows.
    SendBugDialog* dialog = openDialog(QStringLiteral("  it broke  "), QStringLiteral(" Herr Müller "));
    EXPECT_EQ(dialog->requestText()->toPlainText(), QStringLiteral("it broke"));
    EXPECT_EQ(dialog->dataText()->toPlainText(), QStringLiteral(" Herr Müller "));
    dialog->emailText()->setText(QStringLiteral(" me@example.org "));
    // Records the dialogs requested during its lifetime; the count of zero after the send means
    // that a success is not announced.
    ScopedDialogAnswers answers;
    EXPECT_TRUE(dialog->sendPressed());
    EXPECT_EQ(answers.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog->getWindow(), nullptr);
    ASSERT_EQ(m_server.requests().size(), 1);
    const SeenRequest seen = m_server.requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_TRUE(seen.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
    // Compares raw bytes, which fixes the order of the first two fields and the encoding: a space
    // becomes '+', while '_', '.' and '-' stay as they are.
    EXPECT_TRUE(seen.body.startsWith("app=Karvelo+LiteLine_2.4.5_20100317-1936&time=")) << seen.body.constData();
    const QUrlQuery form = formOf(seen.body);
    // Read fully decoded, because the default decoding of QUrlQuery may leave some characters
    // percent-encoded.
    EXPECT_EQ(form.queryItemValue("app", QUrl::FullyDecoded), QString::fromUtf8(REPORT_ID));
    EXPECT_FALSE(form.queryItemValue("time").isEmpty());
    EXPECT_EQ(form.queryItemValue("name", QUrl::FullyDecoded), QStringLiteral("me@example.org"));
    EXPECT_EQ(form.queryItemValue("problem", QUrl::FullyDecoded), QStringLiteral("it broke"));
    EXPECT_EQ(form.queryItemValue("data", QUrl::FullyDecoded), QStringLiteral("Herr Müller"));
    // The trimmed address is also remembered, under the same key that the crash agent's window
    // writes.
    EXPECT_EQ(application().store.getString(QStringLiteral("sendbug.name")), QStringLiteral("me@example.org"));
}

TEST_F(SupportRequestTest, TimeIsTheShortDateAndTheTimeWithSeconds)
{
    // 19:36:05 must come out on the twelve-hour clock as 7:36:05, after a date with a two-digit
    // year. Only the start is compared, since the AM/PM mark and the kind of space before it can
    // vary with the locale data.
    const QString text = BugReportSender::timeText(QDateTime(QDate(2026, 3, 17), QTime(19, 36, 5)));
    EXPECT_TRUE(text.startsWith(QStringLiteral("3/17/26 7:36:05"))) << text.toStdString();
}

TEST_F(SupportRequestTest, AttachmentGoesAsAFilePartUpToTheLimit)
{
    // Exactly at the limit, which is inclusive: 1,048,576 bytes go out, and the file of 1,048,577
    // bytes further down is refused.
    const QString fits = file(BugReportSender::MAX_ATTACHMENT_BYTES);
    ScopedDialogAnswers answers;
    // The space in front of the path must be trimmed before the file is looked up; with it, the
    // path would name another, absent file.
    EXPECT_TRUE(BugReportSender::sendBug(nullptr, &application(), REPORT_ID, "", "r", "d", QStringLiteral(" ") + fits));
    ASSERT_EQ(m_server.requests().size(), 1);
    const SeenRequest seen = m_server.requests()[0];
    // An attachment changes the whole request from a URL-encoded form to multipart.
    EXPECT_TRUE(seen.headers.value("content-type").startsWith("multipart/form-data; boundary="));
    // The part is named by the bare file name, without its directory, both as name and as
    // filename. The empty line ends the part's headers, and the closing line break belongs to the
    // multipart delimiter, not to the file.
    EXPECT_TRUE(seen.body.contains("name=\"report 1048576.bin\"; filename=\"report 1048576.bin\"\r\n"
                                   "Content-Type: application/octet-stream\r\n\r\n" +
                                   QByteArray(1048576, 'x') + "\r\n"));
    // The form fields keep their names and travel as parts of their own beside the file.
    for (const char* name : {"app", "time", "name", "problem", "data"})
        EXPECT_TRUE(seen.body.contains(QByteArray("form-data; name=\"") + name + "\"")) << name;

    // Both bad attachments are turned down before anything is sent, so the request count stays at
    // one, and each refusal adds one dialog with its own text.
    EXPECT_FALSE(BugReportSender::sendBug(nullptr, &application(), REPORT_ID, "", "r", "d",
                                          file(BugReportSender::MAX_ATTACHMENT_BYTES + 1)));
    EXPECT_FALSE(BugReportSender::sendBug(nullptr, &application(), REPORT_ID, "", "r", "d", m_dir.filePath("none")));
    EXPECT_EQ(m_server.requests().size(), 1);
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answers.requests()[0].title, QStringLiteral("AttachmentError"));
    EXPECT_EQ(answers.requests()[0].text, QStringLiteral("Filesize extends limit of 1,048,576 bytes."));
    EXPECT_EQ(answers.requests()[1].text, QStringLiteral("File does not exist."));
}

TEST_F(SupportRequestTest, BlankRequestIsRefusedAndEmptyMailIsAskedFor)
{
    SendBugDialog* dialog = openDialog(QString(""), QString(""));
    dialog->emailText()->setText(QString(""));
    // White space alone counts as no request, so " \n " is refused just like an empty text.
    dialog->requestText()->setPlainText(QStringLiteral(" \n "));
    {
        ScopedDialogAnswers answers;
        EXPECT_FALSE(dialog->sendPressed());
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests()[0].title, QStringLiteral("No Data"));
    }
    dialog->requestText()->setPlainText(QStringLiteral("help"));
    {
        // Yes means that the user wants to go back and enter an address, so the send is given up;
        // No, further down, sends without one.
        ScopedDialogAnswers yes(QMessageBox::Yes);
        EXPECT_FALSE(dialog->sendPressed());
        // value(0) gives a default entry if no dialog was recorded, so the comparison fails
        // instead of reading past the end of the list.
        EXPECT_EQ(yes.requests().value(0).title, QStringLiteral("Feedback"));
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
    // Gives the store an address to lose: the last check then shows that sending with an empty
    // mail field clears the remembered one.
    application().store.setValue(QStringLiteral("sendbug.name"), QStringLiteral("old@example.org"));
    {
        ScopedDialogAnswers no(QMessageBox::No);
        EXPECT_TRUE(dialog->sendPressed());
    }
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(formOf(m_server.requests()[0].body).queryItemValue("name"), QString(""));
    EXPECT_EQ(application().store.getString(QStringLiteral("sendbug.name")), QString(""));
}

TEST_F(SupportRequestTest, ServerErrorKeepsTheWindowAndItsRequest)
{
    m_server.answer("/sendBug.php", LoopbackHttpServer::response(500, "Internal Server Error", "text/plain", "no"));
    SendBugDialog* dialog = openDialog(QStringLiteral("keep me"), QString(""));
    // Filled in so that the question about a missing address does not add to the dialog count.
    dialog->emailText()->setText(QStringLiteral("a@b.c"));
    ScopedDialogAnswers answers;
    EXPECT_FALSE(dialog->sendPressed());
    ASSERT_NE(dialog->getWindow(), nullptr);
    EXPECT_EQ(dialog->requestText()->toPlainText(), QStringLiteral("keep me"));
    ASSERT_EQ(answers.count(), 1);
    // The server was reached and gave a status, so the plain error is shown. A refused connection
    // has the same text but the kind "modifyProxyError", which is why the kind is checked too.
    EXPECT_EQ(answers.requests()[0].kind, QStringLiteral("errorStatus"));
    EXPECT_EQ(answers.requests()[0].text, QStringLiteral("Error connecting Support-Server"));
}

namespace {
/// Once the server holds the upload's request and its progress window is
/// up, `stop` runs (once): the user's Cancel or the program's exit.
void whenTheUploadWaits(LoopbackHttpServer& server, QObject* context, std::function<void(QProgressDialog*)> stop)
{
    // Owned by the context, so the polling ends with it even if the upload never comes to the
    // point of waiting.
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [&server, poll, stop]() {
        if (server.requests().isEmpty())
            return;
        // sendBug does not hand out its progress window, so it is looked up among the
        // application's top-level widgets.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible()) {
                // Stopped before `stop` is called: if that runs events, another tick could call it
                // a second time. The timer is in the middle of its own signal here, so it may not
                // be deleted directly.
                poll->stop();
                poll->deleteLater();
                stop(progress);
                return;
            }
        }
    });
    poll->start(10);
}
} // namespace

TEST_F(SupportRequestTest, UploadToASilentServerStopsAtCancelOrAtTheProgramsExit)
{
    m_server.setSilent(QByteArray("/sendBug.php"));
    // Far longer than the test may take: only the stop can end the upload.
    BugReportSender::setTimeouts(HttpTimeouts{60000, 60000, 60000, 120000});
    // Two ways to end the same upload, each run once against the server that takes the request and
    // gives no answer.
    const std::function<void(QProgressDialog*)> stops[] = {
        [](QProgressDialog* progress) {
            // The ASSERT below leaves only this lambda, and it compiles here because the lambda
            // returns void.
            auto* cancel = progress->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            cancel->click();
        },
        [](QProgressDialog*) { QCoreApplication::exit(0); },
    };
    for (const auto& stop : stops) {
        // A new context for each round: its destruction also removes a poll timer that never fired
        // its stop.
        QObject context;
        ScopedDialogAnswers answers;
        // Starts as true, so the check after exec() also fails if sendBug never came back with a
        // result.
        bool sent = true;
        QElapsedTimer clock;
        clock.start();
        whenTheUploadWaits(m_server, &context, stop);
        // Run inside the application's own loop, as in the program, so that
        // its exit reaches every loop the upload runs.
        QTimer::singleShot(0, &context, [&]() {
            sent = BugReportSender::sendBug(nullptr, &application(), REPORT_ID, "", "r", "d", QString());
            // In the Cancel round nothing else ends exec(), because the application's loop goes on
            // after sendBug has returned.
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
        EXPECT_FALSE(sent);
        EXPECT_LT(clock.elapsed(), 10000);
        // Stopped on purpose: no failure is reported.
        EXPECT_EQ(answers.count(), 0);
    }
}

TEST_F(SupportRequestTest, RefusedConnectionOffersTheProxySettings)
{
    // Nothing is expected to listen on this port, so the connection fails without any HTTP status.
    application().store.setValue(FeedbackSites::SUPPORT_URL_KEY, QStringLiteral("http://127.0.0.1:1/sendBug.php"));
    {
        ScopedDialogAnswers answers(IdDialog::pressAnswer(ModifyProxyErrorDialog::MODIFY_PROXY));
        EXPECT_FALSE(BugReportSender::sendBug(nullptr, &application(), REPORT_ID, "", "r", "d", QString()));
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests()[0].kind, QStringLiteral("modifyProxyError"));
        EXPECT_EQ(answers.requests()[0].text, QStringLiteral("Error connecting Support-Server"));
    }
    // Choosing the proxy button asks the application window for this preference page. SetUp
    // emptied the list, so the entry comes from this test.
    EXPECT_EQ(application().preferencePages, QStringList{"proxyPreference"});

    // Without a server address nothing is tried: no proxy to blame, no offer to change it.
    application().store.setValue(FeedbackSites::SUPPORT_URL_KEY, QString(""));
    ScopedDialogAnswers answers;
    EXPECT_FALSE(BugReportSender::sendBug(nullptr, &application(), REPORT_ID, "", "r", "d", QString()));
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.requests()[0].kind, QStringLiteral("errorStatus"));
    EXPECT_EQ(answers.requests()[0].text, QStringLiteral("No support server is configured: the request was not sent."));
}

TEST_F(SupportRequestTest, ReopeningKeepsTheOpenWindowAndCloseRemembersItsPlace)
{
    SendBugDialog* dialog = openDialog(QStringLiteral("first"), QString(""));
    QWidget* window = dialog->getWindow();
    // While a window is open, the texts of a second call are dropped, so what the user has typed
    // so far is not overwritten.
    openDialog(QStringLiteral("second"), QString(""));
    EXPECT_EQ(dialog->getWindow(), window);
    EXPECT_EQ(dialog->requestText()->toPlainText(), QStringLiteral("first"));

    window->resize(610, 420);
    dialog->emailText()->setText(QStringLiteral(" kept@example.org "));
    // Closing by the button stores the window's size and the trimmed mail address.
    dialog->closePressed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A new window under the same instance, which is why `dialog` is still usable; size and
    // address come from what the close stored.
    openDialog(QString(""), QString(""));
    EXPECT_EQ(dialog->getWindow()->size(), QSize(610, 420));
    EXPECT_EQ(dialog->emailText()->text(), QStringLiteral("kept@example.org"));

    // The title-bar box remembers nothing.
    dialog->getWindow()->resize(450, 330);
    dialog->emailText()->setText(QStringLiteral("lost@example.org"));
    // QWidget::close() bypasses closePressed(), so 450 x 330 and the new address are forgotten,
    // and the next window has 610 x 420 again.
    dialog->getWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openDialog(QString(""), QString(""));
    EXPECT_EQ(dialog->getWindow()->size(), QSize(610, 420));
    EXPECT_EQ(dialog->emailText()->text(), QStringLiteral("kept@example.org"));
}

TEST(WrongParsingReportTest, DataCarriesTheInputAndItsHexDigits)
{
    // The input comes first, then a separator and its bytes in hexadecimal: 'a' is 61 and 'b' is
    // 62, which gives "6162".
    EXPECT_EQ(WrongParsingReportAction::reportData(QStringLiteral("ab")),
              QStringLiteral("ab\r\n---\r\nHexadecimal description of input:\r\n6162"));
    // The digits are broken after 40 bytes of this input: 90 letters give lines of 40, 40 and 10
    // bytes, with no break after the last. These breaks are a bare "\n", unlike the "\r\n" in the
    // text before them.
    const QString digits40 = QStringLiteral("61").repeated(40);
    EXPECT_TRUE(WrongParsingReportAction::reportData(QString(90, QLatin1Char('a')))
                    .endsWith(QStringLiteral(":\r\n") + digits40 + QStringLiteral("\n") + digits40 +
                              QStringLiteral("\n") + QStringLiteral("61").repeated(10)));
    // The digits describe the UTF-8 form, so this single character gives two bytes, c3 and bc.
    EXPECT_TRUE(WrongParsingReportAction::reportData(QStringLiteral("ü")).endsWith(QStringLiteral("c3bc")));
}

// The viewer goes with its window; the agent must not hold on to it.
TEST_F(SupportRequestTest, CrashDataOpensAgainAfterItsWindowWasClosed)
{
    CrashFeedbackAgent::open(QStringLiteral("Karvelo LiteLine"), QStringLiteral("trace"), &application());
    CrashFeedbackAgent* agent = CrashFeedbackAgent::instance();
    agent->crashDataPressed();
    ASSERT_NE(agent->crashDataViewer(), nullptr);
    agent->crashDataViewer()->getShell()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(agent->crashDataViewer(), nullptr);
    // With the old viewer forgotten, this press has to build a new one, again from the text that
    // open() was given.
    agent->crashDataPressed();
    ASSERT_NE(agent->crashDataViewer(), nullptr);
    EXPECT_EQ(agent->crashDataViewer()->getTextWidget()->toPlainText(), QStringLiteral("trace"));
    // TearDown closes only the agent's main window, so the viewer is closed by the test itself.
    agent->crashDataViewer()->getShell()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SupportRequestTest, CrashAgentSendsEmptyNameAndProblemWithItsData)
{
    CrashFeedbackAgent::open(QStringLiteral("Karvelo LiteLine"), QStringLiteral("trace\nline"), &application());
    CrashFeedbackAgent* agent = CrashFeedbackAgent::instance();
    // Unlike the request dialog, the agent does not ask about a missing address: the send below
    // succeeds with no dialog recorded.
    agent->emailText()->setText(QString(""));
    agent->crashDataPressed();
    TextViewerShell* viewer = agent->crashDataViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getTextWidget()->toPlainText(), QStringLiteral("trace\nline"));
    // A press while the viewer is open keeps that viewer and does not build a second one.
    agent->crashDataPressed();
    EXPECT_EQ(agent->crashDataViewer(), viewer);
    if (viewer->getShell())
        viewer->getShell()->close();

    ScopedDialogAnswers answers;
    EXPECT_TRUE(agent->sendPressed());
    EXPECT_EQ(answers.count(), 0);
    ASSERT_EQ(m_server.requests().size(), 1);
    const QUrlQuery form = formOf(m_server.requests()[0].body);
    // The crash agent sends the title passed to open() as "app", not the longer identifier that
    // the request dialog uses.
    EXPECT_EQ(form.queryItemValue("app", QUrl::FullyDecoded), QStringLiteral("Karvelo LiteLine"));
    EXPECT_EQ(form.queryItemValue("name"), QString(""));
    EXPECT_EQ(form.queryItemValue("problem"), QString(""));
    EXPECT_EQ(form.queryItemValue("data", QUrl::FullyDecoded), QStringLiteral("trace\nline"));
}

TEST_F(SupportRequestTest, CrashAgentCloseKeepsSizeAndMailButTheTitleBarBoxKeepsNothing)
{
    // Each call opens the window anew but gives the same instance, so `agent` is fetched once and
    // used for all later windows.
    const auto reopen = [] {
        CrashFeedbackAgent::open(QStringLiteral("Karvelo LiteLine"), QStringLiteral("trace"), &application());
        return CrashFeedbackAgent::instance();
    };
    CrashFeedbackAgent* agent = reopen();
    agent->getWindow()->resize(600, 470);
    agent->emailText()->setText(QStringLiteral(" crash@example.org "));
    // The button is found by its object name and really clicked, so its connection to the closing
    // code is tested too.
    auto* close = agent->getWindow()->findChild<ImageTextButton*>(QStringLiteral("close"));
    ASSERT_NE(close, nullptr);
    close->getButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(agent->getWindow(), nullptr);
    EXPECT_EQ(application().store.getString(QStringLiteral("sendbug.name")), QStringLiteral("crash@example.org"));
    reopen();
    EXPECT_EQ(agent->getWindow()->size(), QSize(600, 470));
    EXPECT_EQ(agent->emailText()->text(), QStringLiteral("crash@example.org"));

    agent->getWindow()->resize(500, 380);
    agent->emailText()->setText(QStringLiteral("lost@example.org"));
    agent->getWindow()->close(); // the title-bar box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Still the address from the button's close: the title-bar box must not write to the store.
    EXPECT_EQ(application().store.getString(QStringLiteral("sendbug.name")), QStringLiteral("crash@example.org"));
    reopen();
    EXPECT_EQ(agent->getWindow()->size(), QSize(600, 470));
    EXPECT_EQ(agent->emailText()->text(), QStringLiteral("crash@example.org"));
}
