// The exhibitors command of karvex-dev, run as a separate process against a
// loopback server of the test: the loader's text on stdout.
#include "LoopbackHttp.h"
#include "TestSupport.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The exit code stays -1 when the tool crashed or was killed at the time-out, so neither can pass
// for a real exit code expected by a test.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The server answers in this thread, so the tool runs without blocking it.
ToolRun runExhibitors(const testsupport::ScopedWorkDir& dir, const QString& url)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(KARVEX_DEV_PATH), {QStringLiteral("exhibitors"), url});
    p.closeWriteChannel();
    ToolRun run;
    // waitUntil keeps dispatching events while the tool runs, which lets the server answer it; the
    // tool has 60 seconds.
    if (!testsupport::waitUntil([&] { return p.state() == QProcess::NotRunning; }, 60000)) {
        p.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        p.waitForFinished();
        ADD_FAILURE() << "karvex-dev exhibitors did not finish";
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QByteArray html(const QByteArray& body)
{
    return LoopbackHttpServer::response(200, "OK", "text/html; charset=UTF-8", body);
}

} // namespace

TEST(ToolsExhibitorsTest, PrintsOneLinePerExhibitorOrTheFailure)
{
    testsupport::ScopedWorkDir dir;
    LoopbackHttpServer server;
    // One link is an absolute path and one is relative to /list, so the second must resolve to
    // /show_exhibitor_data.cgi. The answers are registered without the query.
    server.answer("/list", html("<a href=\"/a/show_exhibitor_data.cgi?id=1\">1</a>\n<a href=\"show_exhibitor_data.cgi?id=2\">2</a>"));
    server.answer("/a/show_exhibitor_data.cgi",
                  html("<table class=\"ext2_table\"><td>Alpha GmbH</td>\r\n<td>Weg 1</td></table>"));
    server.answer("/show_exhibitor_data.cgi", html("<table class=\"ext2_table\"><td>Müller AG</td></table>"));

    const ToolRun ok = runExhibitors(dir, server.url("/list"));
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    // One line per exhibitor in the order of the links, its cells joined by ~#~; the line break
    // between the two cells must not show up.
    EXPECT_EQ(ok.out, "Alpha GmbH~#~Weg 1\nMüller AG\n");

    // An address that is not HTTP must fail with a message on stderr only, leaving stdout empty
    // for whoever reads the list from it.
    const ToolRun refused = runExhibitors(dir, QStringLiteral("file:///etc/hostname"));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.startsWith("exhibitors: ")) << refused.err.toStdString();
}

int main(int argc, char** argv)
{
    // The event dispatching in waitUntil needs an application object, so it is made before any
    // test runs.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
