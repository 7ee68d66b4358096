// HTML to plain address text.

#include "addressparser/input/HtmlToText.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

TEST(HtmlToTextTest, Conversions)
{
    struct Case {
        const char* name;
        QString html;
        QString text;
    };
    // Each line that still has text after stripping is trimmed and followed by two line breaks.
    // Text before the first exact <BODY> is dropped; <body> or a tag with attributes does not
    // count. &lt; and &gt; are decoded before the stripping, so in the unclosed case "rest &lt; 5"
    // becomes "rest < 5" and loses all from the bracket on.
    const QList<Case> cases{
        {"null", QString(), QStringLiteral("")},
        {"empty", QStringLiteral(""), QStringLiteral("")},
        {"two paragraphs", QStringLiteral("<HTML><BODY><p>Anna Berg</p>\r\n<p>Hauptstr. 1</p></BODY></HTML>"),
         QStringLiteral("Anna Berg\n\nHauptstr. 1\n\n")},
        {"clipboard header before an upper-case body",
         QStringLiteral("Version:0.9\r\nStartHTML:71\r\n<HTML><HEAD><style>p{x}</style></HEAD><BODY>\r\nAnna"),
         QStringLiteral("Anna\n\n")},
        {"lower-case body keeps the header",
         QStringLiteral("Version:0.9\r\n<html><body>\r\nAnna</body>"), QStringLiteral("Version:0.9\n\nAnna\n\n")},
        {"body with attributes keeps the header",
         QStringLiteral("Version:0.9\n<BODY class=\"x\">Anna"), QStringLiteral("Version:0.9\n\nAnna\n\n")},
        {"escaped tag is stripped", QStringLiteral("<BODY>Anna &lt;b&gt;Berg&lt;/b&gt;"),
         QStringLiteral("Anna Berg\n\n")},
        {"other entities stay", QStringLiteral("<BODY>Berg &amp; S&ouml;hne&nbsp;GmbH &#252;"),
         QStringLiteral("Berg &amp; S&ouml;hne&nbsp;GmbH &#252;\n\n")},
        {"blank and tag-only lines vanish",
         QStringLiteral("<BODY>\n  Anna \n\t\n<br>\n\n\n <p> </p>\nBerg\n"), QStringLiteral("Anna\n\nBerg\n\n")},
        {"only tags", QStringLiteral("<BODY><p>\n<br></p>"), QStringLiteral("")},
        {"lone closing bracket", QStringLiteral("a > b"), QStringLiteral("a > b\n\n")},
        {"unclosed tag ends the stripping", QStringLiteral("Anna <b>Berg</b>\nrest &lt; 5"),
         QStringLiteral("Anna Berg\n\nrest\n\n")},
        {"second body tag is a tag", QStringLiteral("<BODY>a<BODY>b"), QStringLiteral("ab\n\n")},
    };
    for (const Case& c : cases) {
        const QString result = HtmlToText::convert(c.html);
        // Needed beside the comparison, because Qt treats a null string as equal to an empty one.
        EXPECT_FALSE(result.isNull()) << c.name;
        EXPECT_EQ(result, c.text) << c.name;
    }
}

TEST(HtmlToTextTest, LargeInputWithManyUnclosedTagsEnds)
{
    QString html = QStringLiteral("<BODY>");
    for (int i = 0; i < 20000; ++i)
        html += QStringLiteral("x<b>y");
    // Decoded, this is one more open bracket, which makes 20001 with no closing one after them.
    // Searching to the end anew from each would take about 200 million steps.
    html += QStringLiteral("&lt;");
    for (int i = 0; i < 20000; ++i)
        html += QStringLiteral("<");
    const QString text = HtmlToText::convert(html);
    // Each of the 20000 rounds leaves "xy", so 40000 characters remain; the input is a single line
    // and adds two line breaks once. The open brackets leave nothing.
    EXPECT_EQ(text.size(), 40000 + 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("xyxy")));
}

} // namespace
