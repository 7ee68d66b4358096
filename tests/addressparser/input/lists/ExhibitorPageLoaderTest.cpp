/*
 * Drives the exhibitor list loader from the reading of single links up to a load that is cancelled
 * on a worker thread. The plain tests feed fixed strings to the static helpers and need no
 * network. The fixture tests register answers on a loopback server, load a list page and the
 * exhibitor pages it links to, and then compare the text, the errors, the progress steps and the
 * requests the server saw. Three results must be told apart: text with one line per exhibitor, an
 * empty string when nothing was found or read before a cancel, and a null string after a failure.
 */
#include "LoopbackHttp.h"
#include "TestSupport.h"
#include "WaitUntil.h"

#include "addressparser/input/lists/ExhibitorLoadOperation.h"
#include "addressparser/input/lists/ExhibitorPageLoader.h"
#include "addressparser/input/lists/LinkExtractor.h"
#include "platform/HttpClient.h"
#include "util/ErrorList.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "util/ProgressMonitor.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Records the progress calls; may ask to stop once a given sub-task begins.
class RecordingMonitor : public ProgressMonitor {
public:
    bool isCanceled() const override { return m_canceled.load(); }
    void setCanceled(bool canceled) override { m_canceled = canceled; }
    void subTask(const QString& name) override
    {
        // The name is recorded before the flag is set, so the step at which a load was cancelled
        // is in the list too.
        subTasks.append(name);
        if (name == cancelAt)
            m_canceled = true;
    }
    QStringList subTasks;
    // Left empty it matches none of the "1/5" style names, and the monitor then never cancels by
    // itself.
    QString cancelAt;

private:
    // Atomic because one test sets the flag from its own thread while a worker runs the load. The
    // two members above are plain, so read them only when no load is running.
    std::atomic<bool> m_canceled{false};
};

QByteArray html(const QByteArray& body)
{
    return LoopbackHttpServer::response(200, "OK", "text/html; charset=UTF-8", body);
}

// Puts the rows into the table class the loader looks for. The heading and the footer lie outside
// the table: if the cut went too far, their words would turn up in the expected lines.
QByteArray exhibitorPage(const QByteArray& rows)
{
    return html("<html><body><h1>Exhibitor</h1><table class=\"ext2_table\">" + rows + "</table><p>Footer</p></body></html>");
}

class ExhibitorPageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
        // Sets a value that differs from the loader's own, process-wide. A test can then show that
        // a load replaces it, whatever an earlier test left behind.
        HttpClient::setGlobalParameter(QString::fromLatin1(HttpClient::USER_AGENT), QStringLiteral("Karvex test"));
    }
    void TearDown() override { PreferenceStoreFile::setPreferenceStoreForTesting(nullptr); }

    // Errors gather in m_errors over all loads of one test, so a second failing load is expected
    // as entry number two.
    QString load(const QString& url, RecordingMonitor& monitor)
    {
        return ExhibitorPageLoader::loadExhibitors(url, m_errors, monitor, m_timeouts);
    }
    // For loads that nobody cancels and whose progress does not matter.
    QString load(const QString& url)
    {
        RecordingMonitor monitor;
        return load(url, monitor);
    }

    // The test framework builds a new fixture object for each test, so each one starts with an
    // empty store, a new server and no errors.
    std::shared_ptr<PreferenceStore> m_store = std::make_shared<PreferenceStore>();
    LoopbackHttpServer m_server;
    ErrorList m_errors;
    // Used by the direct loads; ExhibitorLoadOperation in the cancel test is not given these
    // values.
    HttpTimeouts m_timeouts{5000, 5000, 5000};
};

} // namespace

// The base is what gets put in front of relative links, so path and query fall away. Whether a
// port is kept depends on the scheme: 80 is dropped for http but kept for https, where 443 is the
// default.
TEST(ExhibitorLinksTest, BaseHasSchemeHostAndOnlyANonDefaultPort)
{
    EXPECT_EQ(ExhibitorPageLoader::baseOf(QUrl("http://fair.example/list?a=1")), "http://fair.example");
    EXPECT_EQ(ExhibitorPageLoader::baseOf(QUrl("http://fair.example:8080/x/list")), "http://fair.example:8080");
    EXPECT_EQ(ExhibitorPageLoader::baseOf(QUrl("http://fair.example:80/list")), "http://fair.example");
    EXPECT_EQ(ExhibitorPageLoader::baseOf(QUrl("https://fair.example:443/list")), "https://fair.example");
    EXPECT_EQ(ExhibitorPageLoader::baseOf(QUrl("https://fair.example:80/list")), "https://fair.example:80");
}

// Only links to show_exhibitor_data.cgi stay. One that starts with a slash gets the base in front,
// one without gets the base and a slash, and a complete address is left alone. So
// "show_exhibitor_data.cgi?id=8" lands at the root of the host. Entities such as &amp; are not
// resolved, and a repeated link, here id=7, is kept twice.
TEST(ExhibitorLinksTest, ExhibitorLinksAreKeptInPageOrderAndMadeAbsolute)
{
    const QString page = "<html>\n"
                         "<a href=\"/x/show_exhibitor_data.cgi?id=7\">A</a>\n"
                         "<A class=\"l\" HREF=\"show_exhibitor_data.cgi?id=8&amp;lang=de\">B</A>\n"
                         "<a href=\"http://fair.example/show_exhibitor_data.cgi?id=9\">C</a>\n"
                         "<a href=\"/about.html\">About</a>\n"
                         "<a href=\"show_exhibitor_data.cgi?id=10\">D</a> <a href=\"show_exhibitor_data.cgi?id=11\">E</a>\n"
                         "<a href=\"/x/show_exhibitor_data.cgi?id=7\">A again</a>\n"
                         "href=\"show_exhibitor_data.cgi?id=12\" without an anchor\n"
                         "</html>";
    EXPECT_EQ(ExhibitorPageLoader::extractExhibitorLinks(page, "http://fair.example"),
              (QStringList{"http://fair.example/x/show_exhibitor_data.cgi?id=7",
                           "http://fair.example/show_exhibitor_data.cgi?id=8&amp;lang=de",
                           "http://fair.example/show_exhibitor_data.cgi?id=9",
                           "http://fair.example/show_exhibitor_data.cgi?id=10",
                           "http://fair.example/show_exhibitor_data.cgi?id=11",
                           "http://fair.example/x/show_exhibitor_data.cgi?id=7"}));
    EXPECT_EQ(ExhibitorPageLoader::extractExhibitorLinks("<a href=\"/x/show_exhibitor_data.cgi?id=7\">", "http://h:8080"),
              QStringList{"http://h:8080/x/show_exhibitor_data.cgi?id=7"});
    // Seven are the six exhibitor links and /about.html; the href with id=12 stands in no anchor
    // and does not count. The choice of exhibitor links is thus made after the extraction, not in
    // it.
    EXPECT_EQ(LinkExtractor::extractLinks(page).size(), 7) << "every anchor gives its link";
    EXPECT_TRUE(LinkExtractor::extractLinks("  \n ").isEmpty());
    EXPECT_TRUE(LinkExtractor::extractLinks(QString()).isEmpty());
}

TEST(ExhibitorLinksTest, OnlyLinksOfTheListPagesOwnSchemeHostAndPortCount)
{
    const QUrl list("http://fair.example/list");
    struct Case {
        const char* link;
        bool same;
    } cases[] = {
        {"http://fair.example/show_exhibitor_data.cgi?id=1", true},
        {"http://FAIR.example:80/show_exhibitor_data.cgi?id=1", true},
        {"http://fair.example.evil.net/show_exhibitor_data.cgi?id=1", false},
        {"http://fair.example@127.0.0.1:9876/show_exhibitor_data.cgi?id=1", false},
        {"http://fair.example:8080/show_exhibitor_data.cgi?id=1", false},
        {"https://fair.example/show_exhibitor_data.cgi?id=1", false},
        {"file://fair.example/etc/hostname", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExhibitorPageLoader::isSameOrigin(QUrl(c.link), list), c.same) << c.link;
}

// The start tag is found in any case, but only a lower-case end tag closes the table; without one
// the text runs to the end of the page, as in "Meierafter". A <br> becomes a CR LF and &nbsp; a
// blank. Of the script calls just the first is taken out, and the blanks on both sides stay, which
// gives "Tel.  Fax 1" with two blanks. A page without the table gives null.
TEST(ExhibitorTableTest, AddressTableIsCutOutAsPlainText)
{
    struct Case {
        const char* name;
        QString html;
        QString expected;
    } cases[] = {
        {"rows with breaks and blanks",
         "<p>x</p><table class=\"ext2_table\"><tr><td>Muster AG<br>Hauptstr.&nbsp;1</td></tr></table><p>Footer</p>",
         "Muster AG\r\nHauptstr. 1"},
        {"script call removed, blanks kept", "<table class=\"ext2_table\"><tr><td>Tel. JSCrypt.write(a,b) Fax 1</td></tr></table>",
         "Tel.  Fax 1"},
        {"only the first script call", "<table class=\"ext2_table\">JSCrypt.write(a) x JSCrypt.write(b)</table>",
         " x JSCrypt.write(b)"},
        {"call without its end stays", "<table class=\"ext2_table\">Tel. JSCrypt.write(a</table>", "Tel. JSCrypt.write(a"},
        {"start tag in capitals", "<TABLE CLASS=\"EXT2_TABLE\"><td>Meier</td></table><p>after</p>", "Meier"},
        {"end tag in capitals does not end it", "<table class=\"ext2_table\"><td>Meier</td></TABLE><p>after</p>",
         "Meierafter"},
        {"cut at the next lower-case end tag", "<table class=\"ext2_table\">A</TABLE>B</table>C", "AB"},
        {"no address table", "<table class=\"other\"><td>Meier</td></table>", QString()},
        {"blank page", "   ", QString()},
    };
    for (const Case& c : cases) {
        const QString text = ExhibitorPageLoader::cutExhibitorTable(c.html);
        // Null is compared separately, because QString treats a null and an empty string as equal
        // and the next line would pass for either.
        EXPECT_EQ(text.isNull(), c.expected.isNull()) << c.name;
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

// Five of the six links lead to exhibitor pages, and they cover the ways a page can end: a table
// with a blank line in it, a link without a leading slash, a complete address, a page the server
// has no answer for, and an empty table. The last two add no line and no error, yet both are
// counted in the progress up to "5/5".
TEST_F(ExhibitorPageLoaderTest, EachExhibitorPageGivesOneLineOfItsTableLines)
{
    // The complete link in the list must carry the server's port, which is known only at run time.
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
    m_server.answer("/list", html("<a href=\"/x/show_exhibitor_data.cgi?id=1\">1</a>\n"
                                  "<a href=\"show_exhibitor_data.cgi?id=2\">2</a>\n"
                                  "<a href=\"/imprint.html\">Imprint</a>\n"
                                  "<a href=\"" + base.toLatin1() + "/one/show_exhibitor_data.cgi?id=3\">3</a>\n"
                                  "<a href=\"/missing/show_exhibitor_data.cgi?id=4\">4</a>\n"
                                  "<a href=\"/empty/show_exhibitor_data.cgi?id=5\">5</a>\n"));
    // The blank line between the two rows must not become a field: the result is "Alpha GmbH~#~Weg
    // 1".
    m_server.answer("/x/show_exhibitor_data.cgi", exhibitorPage("<tr><td>Alpha GmbH</td></tr>\r\n\r\n<tr><td>Weg 1</td></tr>"));
    m_server.answer("/show_exhibitor_data.cgi",
                    exhibitorPage("<td>Beta AG</td>\r\n<td>Gasse 2</td>\r\n<td>Tel. JSCrypt.write(x,y) 030</td>"));
    m_server.answer("/one/show_exhibitor_data.cgi", exhibitorPage("<tr><td>Gamma KG</td></tr>"));
    m_server.answer("/empty/show_exhibitor_data.cgi", exhibitorPage("  "));
    RecordingMonitor monitor;
    const QString text = load(m_server.url("/list"), monitor);

    // Tables of two, three and one non-blank lines give lines of two, three and one fields.
    EXPECT_EQ(text, "Alpha GmbH~#~Weg 1\n"
                    "Beta AG~#~Gasse 2~#~Tel.  030\n"
                    "Gamma KG\n");
    EXPECT_EQ(m_errors.size(), 0);
    EXPECT_EQ(monitor.subTasks, (QStringList{"1/5", "2/5", "3/5", "4/5", "5/5"}));
    // Answers are registered by path, while the recorded targets include the query, so the order
    // of the ids can be checked here.
    QStringList targets;
    for (const SeenRequest& request : m_server.requests()) {
        targets.append(QString::fromLatin1(request.target));
        // The test server keeps header values trimmed, so the final blank is not seen.
        EXPECT_EQ(request.headers.value("user-agent"), QByteArray(ExhibitorPageLoader::USER_AGENT).trimmed())
            << request.target.constData();
    }
    EXPECT_EQ(targets, (QStringList{"/list", "/x/show_exhibitor_data.cgi?id=1", "/show_exhibitor_data.cgi?id=2",
                                    "/one/show_exhibitor_data.cgi?id=3", "/missing/show_exhibitor_data.cgi?id=4",
                                    "/empty/show_exhibitor_data.cgi?id=5"}));
    // The value set in SetUp must have been replaced for the whole process, not just for the
    // loader's own requests.
    EXPECT_EQ(HttpClient::globalParameter(QString::fromLatin1(HttpClient::USER_AGENT)),
              QString::fromLatin1(ExhibitorPageLoader::USER_AGENT))
        << "later requests of the program send it too";
    // Starts as true, so that false at the end proves the loader wrote to it although nothing was
    // cut.
    bool cut = true;
    ErrorList again;
    RecordingMonitor second;
    ExhibitorPageLoader::loadExhibitors(m_server.url("/list"), again, second, m_timeouts, &cut);
    EXPECT_FALSE(cut);
}

// A redirect is judged by scheme, host and port, like a link. The second server differs from the
// first only in its port, which is enough to make it another origin. For an exhibitor page the
// refusal skips that page without an error; for the list page it ends the load with null and one
// entry.
TEST_F(ExhibitorPageLoaderTest, RedirectsToAnotherOriginAreNotFollowed)
{
    LoopbackHttpServer other;
    // The other server has usable answers ready, so if "Foreign Ltd" does not appear, the redirect
    // was refused and did not merely fail.
    other.answer("/list", html("<a href=\"/show_exhibitor_data.cgi?id=1\">1</a>\n"));
    other.answer("/show_exhibitor_data.cgi", exhibitorPage("<td>Foreign Ltd</td>"));
    const QByteArray elsewhere = QStringLiteral("http://127.0.0.1:%1").arg(other.port()).toLatin1();

    // An exhibitor page that moves to another host is skipped; the others stay.
    m_server.answer("/list", html("<a href=\"/moved/show_exhibitor_data.cgi?id=1\">1</a>\n"
                                  "<a href=\"/here/show_exhibitor_data.cgi?id=2\">2</a>\n"
                                  "<a href=\"/hop/show_exhibitor_data.cgi?id=3\">3</a>\n"));
    // The last argument holds raw header lines, so it must end with its own CR LF.
    m_server.answer("/moved/show_exhibitor_data.cgi",
                    LoopbackHttpServer::response(302, "Found", "text/html", "",
                                                 "Location: " + elsewhere + "/show_exhibitor_data.cgi?id=1\r\n"));
    m_server.answer("/here/show_exhibitor_data.cgi", exhibitorPage("<td>Home GmbH</td>"));
    m_server.answer("/hop/show_exhibitor_data.cgi",
                    LoopbackHttpServer::response(301, "Moved", "text/html", "", "Location: /here/show_exhibitor_data.cgi?id=3\r\n"));
    // The name comes twice: once from /here directly and once through /hop, which redirects to
    // /here on the same server. The page under /moved adds nothing.
    EXPECT_EQ(load(m_server.url("/list")), "Home GmbH\nHome GmbH\n") << "a redirect on the same host is followed";
    EXPECT_EQ(m_errors.size(), 0);

    // A list page that moves to another host loads nothing and says why.
    m_server.answer("/away", LoopbackHttpServer::response(302, "Found", "text/html", "", "Location: " + elsewhere + "/list\r\n"));
    EXPECT_TRUE(load(m_server.url("/away")).isNull());
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_TRUE(m_errors.toString().contains("Redirect to another host refused")) << m_errors.toString().toStdString();
    // Checked after both loads: neither the moved exhibitor page nor the moved list caused a
    // request there.
    EXPECT_TRUE(other.requests().isEmpty());
}

// Covers a page whose links are of another kind and a page with an empty body. Both are valid
// lists of nobody, so the result is empty but not null, the sign that keeps them apart from a
// failure.
TEST_F(ExhibitorPageLoaderTest, ListWithoutExhibitorsGivesNothingAndNoError)
{
    m_server.answer("/plain", html("<a href=\"/about.html\">About</a>"));
    m_server.answer("/nobody", LoopbackHttpServer::response(200, "OK", "text/html", ""));
    for (const char* path : {"/plain", "/nobody"}) {
        const QString text = load(m_server.url(QString::fromLatin1(path)));
        EXPECT_EQ(text, "") << path;
        EXPECT_FALSE(text.isNull()) << path;
    }
    EXPECT_EQ(m_errors.size(), 0);
    EXPECT_EQ(m_server.requests().size(), 2) << "no exhibitor page was asked for";
}

// The 404 page contains an exhibitor link on purpose: the body of a failed answer must not be
// searched. Compare a missing exhibitor page, which is skipped silently, with a missing list page,
// which is an error.
TEST_F(ExhibitorPageLoaderTest, ListPageThatFailsIsAnErrorNamingItsStatus)
{
    m_server.answer("/gone", LoopbackHttpServer::response(404, "Not Found", "text/html", "<a href=\"show_exhibitor_data.cgi?id=1\">"));
    // Redirected to itself: never an answer.
    m_server.answer("/loop", LoopbackHttpServer::response(302, "Found", "text/html", "", "Location: /loop\r\n"));
    const struct {
        const char* path;
        const char* part;
    } cases[] = {{"/gone", "answered 404 Not Found"}, {"/loop", "redirect"}};
    for (const auto& c : cases) {
        // A list of its own for each case, so that size 1 and entry 0 belong to the address under
        // test.
        ErrorList errors;
        RecordingMonitor monitor;
        const QString url = m_server.url(QString::fromLatin1(c.path));
        const QString text = ExhibitorPageLoader::loadExhibitors(url, errors, monitor, m_timeouts);
        EXPECT_TRUE(text.isEmpty()) << c.path;
        ASSERT_EQ(errors.size(), 1) << c.path;
        EXPECT_TRUE(errors.getErrors().at(0).contains(QString::fromLatin1(c.part), Qt::CaseInsensitive))
            << errors.getErrors().at(0).toStdString();
    }
    for (const SeenRequest& request : m_server.requests())
        EXPECT_FALSE(request.target.contains("show_exhibitor_data")) << "no exhibitor page of a failed list";
}

// The title holds "a > b", so a reader that ends the tag at the first > would lose the href behind
// it. With all links on one line, a search that takes one link per line would find a single one.
TEST(ExhibitorLinksTest, OneLinePageOfManyLinksGivesEveryLinkInOnePass)
{
    // About 800 KB without a line break, as some fairs deliver their lists.
    QString page = QStringLiteral("<html><body>");
    const int count = 16000;
    for (int i = 0; i < count; ++i)
        page += QStringLiteral("<td><a class=\"x\" title=\"a > b\" href=\"/show_exhibitor_data.cgi?id=%1\">Exhibitor %1</a></td>").arg(i);
    page += QStringLiteral("</body></html>");
    // Guards the test itself: if the sample line were shortened, the page might no longer be long
    // enough to mean anything.
    ASSERT_GT(page.size(), 800000);
    const QStringList links = ExhibitorPageLoader::extractExhibitorLinks(page, "http://fair.example");
    // Asserted before first and last are used; ids run from 0, so the last one is 15999.
    ASSERT_EQ(links.size(), count);
    EXPECT_EQ(links.first(), "http://fair.example/show_exhibitor_data.cgi?id=0");
    EXPECT_EQ(links.last(), QStringLiteral("http://fair.example/show_exhibitor_data.cgi?id=%1").arg(count - 1));
}

// Single quotes, bare values, capitals, and blanks or line breaks around the = are accepted.
// <abbr> begins like an anchor but is none, and "href=wrong" inside a title is text, not an
// attribute. A blank href gives no link, while a value cut off by the end of the page gives what
// is there, "cut".
TEST(ExhibitorLinksTest, AnchorsAreReadAsTags)
{
    const struct {
        const char* html;
        QStringList links;
    } cases[] = {
        {"<a href='single.html'>x</a><A\nHREF = \"spaced.html\">", {"single.html", "spaced.html"}},
        {"<a href=bare.html>x</a>", {"bare.html"}},
        {"<abbr href=\"no.html\"><img href=\"no2.html\">", {}},
        {"<a name=\"top\">x</a> <a title=\"href=wrong\" href=\"right.html\">", {"right.html"}},
        {"<a href=\"  \">blank</a><a href=\"cut", {"cut"}},
        {"<a", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkExtractor::extractLinks(QString::fromLatin1(c.html)), c.links) << c.html;
}

// The list has 20 links more than the limit. Reaching the limit is no error: the loader stops,
// keeps the full number of lines and reports the cut through its last argument.
TEST_F(ExhibitorPageLoaderTest, NoMoreExhibitorPagesAreFetchedThanTheTableShows)
{
    QByteArray list;
    for (int i = 0; i < ExhibitorPageLoader::MAX_EXHIBITOR_PAGES + 20; ++i)
        list += "<a href=\"/show_exhibitor_data.cgi?id=" + QByteArray::number(i) + "\">x</a>";
    m_server.answer("/list", html(list));
    m_server.answer("/show_exhibitor_data.cgi", exhibitorPage("<td>Same</td>"));
    RecordingMonitor monitor;
    bool cut = false;
    const QString text = ExhibitorPageLoader::loadExhibitors(m_server.url("/list"), m_errors, monitor, m_timeouts, &cut);
    EXPECT_TRUE(cut);
    EXPECT_EQ(text.count(QLatin1Char('\n')), ExhibitorPageLoader::MAX_EXHIBITOR_PAGES);
    // The one request on top is the list page itself.
    EXPECT_EQ(m_server.requests().size(), ExhibitorPageLoader::MAX_EXHIBITOR_PAGES + 1);
    EXPECT_EQ(m_errors.size(), 0);
}

// The first exhibitor page loads, the second answers with something that is not HTTP. Unlike a
// page with an error status, this ends the whole load: the result is null, "Alpha" is dropped with
// it, and there is one error entry.
TEST_F(ExhibitorPageLoaderTest, FailureDropsWhatWasReadAndIsOneErrorEntry)
{
    m_server.answer("/list", html("<a href=\"/a/show_exhibitor_data.cgi?id=1\">1</a>\n<a href=\"/b/show_exhibitor_data.cgi?id=2\">2</a>"));
    m_server.answer("/a/show_exhibitor_data.cgi", exhibitorPage("<td>Alpha</td>"));
    m_server.answer("/b/show_exhibitor_data.cgi", "this is no HTTP answer\r\n\r\n");
    EXPECT_TRUE(load(m_server.url("/list")).isNull());
    EXPECT_EQ(m_errors.size(), 1);

    // A port nobody listens on: the server's own, once it is closed.
    quint16 closedPort = 0;
    {
        // Lives just long enough to be given a port; at the closing brace the port is free again
        // and a connection to it is refused.
        LoopbackHttpServer gone;
        closedPort = gone.port();
    }
    EXPECT_TRUE(load(QStringLiteral("http://127.0.0.1:%1/list").arg(closedPort)).isNull());
    ASSERT_EQ(m_errors.size(), 2);
    EXPECT_TRUE(m_errors.getErrors().at(1).contains(QStringLiteral("refused"), Qt::CaseInsensitive))
        << m_errors.getErrors().at(1).toStdString();
}

TEST_F(ExhibitorPageLoaderTest, OnlyWebAddressesAreFetched)
{
    for (const char* url : {"file:///etc/hostname", "data:text/html,<a href=\"show_exhibitor_data.cgi\">", "qrc:/icon/help.gif",
                            "fair.example/list", "http://"}) {
        ErrorList errors;
        RecordingMonitor monitor;
        EXPECT_TRUE(ExhibitorPageLoader::loadExhibitors(QString::fromLatin1(url), errors, monitor, m_timeouts).isNull()) << url;
        EXPECT_EQ(errors.size(), 1) << url;
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
}

// The link begins with the exact text of the base, so a comparison of prefixes would accept it.
// Parsed, everything before the @ is user name and password and the port is the other server's. It
// is left out silently and the second link still loads.
TEST_F(ExhibitorPageLoaderTest, LinksThatStartWithTheBaseTextButNameAnotherPortAreNotFetched)
{
    LoopbackHttpServer other;
    other.answer("/show_exhibitor_data.cgi", exhibitorPage("<td>Elsewhere</td>"));
    const QByteArray base = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()).toLatin1();
    m_server.answer("/list", html("<a href=\"" + base + "@127.0.0.1:" + QByteArray::number(other.port())
                                  + "/show_exhibitor_data.cgi?id=1\">x</a>\n<a href=\"/show_exhibitor_data.cgi?id=2\">y</a>"));
    m_server.answer("/show_exhibitor_data.cgi", exhibitorPage("<td>Here</td>"));
    EXPECT_EQ(load(m_server.url("/list")), "Here\n");
    EXPECT_TRUE(other.requests().isEmpty());
}

// The flag is raised when sub-task "2/3" is announced, which comes before that page is requested.
// So the server sees two requests, the list and page one, and "Alpha" is returned without an
// error.
TEST_F(ExhibitorPageLoaderTest, CancelStopsBeforeTheNextPageAndKeepsWhatWasRead)
{
    m_server.answer("/list", html("<a href=\"/a/show_exhibitor_data.cgi\">1</a>\n<a href=\"/b/show_exhibitor_data.cgi\">2</a>\n"
                                  "<a href=\"/c/show_exhibitor_data.cgi\">3</a>"));
    m_server.answer("/a/show_exhibitor_data.cgi", exhibitorPage("<td>Alpha</td>"));
    m_server.answer("/b/show_exhibitor_data.cgi", exhibitorPage("<td>Beta</td>"));
    RecordingMonitor monitor;
    monitor.cancelAt = QStringLiteral("2/3");
    EXPECT_EQ(load(m_server.url("/list"), monitor), "Alpha\n");
    EXPECT_EQ(m_errors.size(), 0);
    EXPECT_EQ(m_server.requests().size(), 2);
}

TEST_F(ExhibitorPageLoaderTest, CancelAbortsTheRunningRequest)
{
    // The server takes the request but sends no answer, so only the cancel can end the load early.
    m_server.setSilent(true);
    RecordingMonitor monitor;
    // Starts with a text no load returns, so that an empty string afterwards shows the operation
    // has written it.
    QString result = QStringLiteral("unset");
    ErrorList errors;
    std::atomic<bool> done{false};
    // The lambda refers to locals of this test, so they must outlive the thread.
    std::thread worker([&] {
        ExhibitorLoadOperation(result, errors, m_server.url("/list")).run(monitor);
        done = true;
    });
    // The server lives in this thread: keep its events going while waiting.
    const bool asked = testsupport::waitUntil([&] { return !m_server.requests().isEmpty(); }, 20000);
    // Set even if no request arrived, so that the worker can end and be joined in that case as
    // well.
    monitor.setCanceled(true);
    const bool ended = testsupport::waitUntil([&] { return done.load(); }, 20000);
    // Joined before the assertions: a failed one returns from the test, and destroying a thread
    // that was not joined would terminate the program. After the join, result and errors can be
    // read without a race.
    worker.join();
    ASSERT_TRUE(asked);
    ASSERT_TRUE(ended);
    // A time-out would have been an error entry and a null result.
    EXPECT_EQ(result, "");
    EXPECT_EQ(errors.size(), 0);
}

// The three settings go into the installed store and take effect on the next load. The proxy
// passes everything to m_server, so its answers serve a host that exists nowhere; names under
// .invalid are reserved for that.
TEST_F(ExhibitorPageLoaderTest, TheUsersProxyCarriesTheRequests)
{
    LoopbackProxy proxy(m_server.port());
    m_store->setValue(QStringLiteral("http.proxySet"), true);
    m_store->setValue(QStringLiteral("http.proxyHost"), QStringLiteral("127.0.0.1"));
    m_store->setValue(QStringLiteral("http.proxyPort"), int(proxy.port()));
    m_server.answer("/list", html("<a href=\"/a/show_exhibitor_data.cgi?id=1\">1</a>"));
    m_server.answer("/a/show_exhibitor_data.cgi", exhibitorPage("<td>Alpha</td>"));
    // The host does not resolve: only the proxy can have carried the requests.
    EXPECT_EQ(load(QStringLiteral("http://fair.invalid/list")), "Alpha\n");
    EXPECT_EQ(m_errors.size(), 0);
    // List page and exhibitor page both went through the proxy.
    EXPECT_EQ(proxy.requests().size(), 2);
}
