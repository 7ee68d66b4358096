#include "LoopbackHttp.h"

#include "platform/HttpClient.h"
#include "platform/HttpForm.h"

#include <gtest/gtest.h>

TEST(HttpFormTest, FormBodyEscapesEverythingButUnreservedCharactersAsUtf8)
{
    const struct {
        QString name;
        QString value;
        QByteArray expected;
    } cases[] = {
        {"app", "Karvelo LiteLine_2.4.5", "app=Karvelo+LiteLine_2.4.5"},
        {"name", "", "name="},
        {"data", "a&b=c+d%", "data=a%26b%3Dc%2Bd%25"},
        {"problem", QStringLiteral("Grüße\r\n€"), "problem=Gr%C3%BC%C3%9Fe%0D%0A%E2%82%AC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HttpForm::encodeForm({{c.name, c.value}}), c.expected) << c.expected.constData();
    EXPECT_EQ(HttpForm::encodeForm({{"a", "1"}, {"b", "2"}}), "a=1&b=2");
}

TEST(HttpFormTest, PostsReachTheServerWithTheirContentTypeAndWholeBody)
{
    LoopbackHttpServer server;
    server.answer("/sendBug.php", LoopbackHttpServer::response(200, "OK", "text/plain", "thanks"));
    HttpClient client(HttpTimeouts{3000, 3000, 3000});
    const QUrl url(server.url("/sendBug.php"));

    const HttpResponse form = client.execute(HttpForm::postForm(url, {{"app", "x y"}, {"time", "1"}}));
    EXPECT_EQ(form.statusCode, 200);

    QByteArray content(70000, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i % 251);
    const HttpResponse multi = client.execute(HttpForm::postMultipart(
        url, {{"app", QStringLiteral("ä")}, {"name", ""}}, {"report.bin", "report.bin", content}, "BOUNDARY42"));
    EXPECT_EQ(multi.statusCode, 200);

    const QList<SeenRequest> seen = server.requests();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].headers.value("content-type"), "application/x-www-form-urlencoded; charset=UTF-8");
    EXPECT_EQ(seen[0].body, "app=x+y&time=1");

    EXPECT_EQ(seen[1].headers.value("content-type"), "multipart/form-data; boundary=BOUNDARY42");
    const QByteArray expected =
        "--BOUNDARY42\r\nContent-Disposition: form-data; name=\"app\"\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\n\r\n\xC3\xA4\r\n"
        "--BOUNDARY42\r\nContent-Disposition: form-data; name=\"name\"\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\n\r\n\r\n"
        "--BOUNDARY42\r\nContent-Disposition: form-data; name=\"report.bin\"; filename=\"report.bin\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n" +
        content + "\r\n--BOUNDARY42--\r\n";
    EXPECT_EQ(seen[1].body, expected);
}

TEST(HttpFormTest, QuotesAndLineBreaksInAFileNameCannotEndTheHeader)
{
    const QByteArray body = HttpForm::encodeMultipart({}, {"a\"b", "x\r\ny\".txt", "1"}, "B");
    EXPECT_TRUE(body.contains("name=\"a%22b\"; filename=\"x%0D%0Ay%22.txt\"\r\n")) << body.constData();
}

TEST(HttpFormTest, AChosenBoundaryNeverOccursInTheFile)
{
    const HttpRequest request = HttpForm::postMultipart(QUrl("http://127.0.0.1/"), {}, {"f", "f", "----KarvexFormBoundary"});
    const QByteArray type = request.headers.value(0).second;
    const QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
    EXPECT_GT(boundary.size(), QByteArray("----KarvexFormBoundary").size());
    EXPECT_EQ(request.body.count("--" + boundary), 2);
}
