/*
 * Tests the small text widgets: link markup, hints, the message line and the timestamped text
 * panel. Markup is judged by what Qt's own rich text parser makes of it, not by comparing HTML
 * strings. The hint tests emit the label's link signal directly, so no mouse or visible window is
 * needed. The message tests share a fixture with a shown parent, since visibility and shortening
 * depend on a real layout. The timestamp test replaces the clock and the default locale, both of
 * which are process-wide and have to be put back.
 */
#include "ViewUtilsTestHelpers.h"

#include "util/KvException.h"
#include "viewutils/HintBox.h"
#include "viewutils/HintComposite.h"
#include "viewutils/LinkMarkup.h"
#include "viewutils/MessagePanel.h"
#include "viewutils/TimestampedTextPanel.h"
#include "viewutils/UiClock.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The anchors Qt finds in the rich text, as (target, shown text) pairs, and
// the plain text the label shows.
struct Rendered {
    QStringList links;
    QString plain;
};

Rendered render(const QString& markup)
{
    QTextDocument doc;
    doc.setHtml(LinkMarkup::toRichText(markup));
    Rendered out;
    out.plain = doc.toPlainText();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                out.links << it.fragment().charFormat().anchorHref() + QLatin1Char('|') + it.fragment().text();
    return out;
}

TEST(LinkMarkupTest, AnchorsEntitiesAndPlainText)
{
    // An anchor without href uses its own text as the target, so <A>y</A> gives "y|y". A bare
    // less-than sign and an anchor that is never closed must come out as literal text, and line
    // breaks and double spaces must survive the trip through HTML, which would normally collapse
    // them.
    struct Case {
        const char* markup;
        QStringList links;
        const char* plain;
    } cases[] = {
        {"<a href=\"https://x\">y</a>", {"https://x|y"}, "y"},
        {"see <A>y</A>!", {"y|y"}, "see y!"},
        {"<A HREF=\"mailto:a@b\">mail</a> and <a>two</a>", {"mailto:a@b|mail", "two|two"}, "mail and two"},
        {"a < b", {}, "a < b"},
        {"&lt;A&gt;", {}, "<A>"},
        {"x &amp; &quot;y&quot;", {}, "x & \"y\""},
        {"<A>never closed", {}, "<A>never closed"},
        {"one\ntwo  three", {}, "one\ntwo  three"},
    };
    for (const Case& c : cases) {
        const Rendered r = render(QString::fromUtf8(c.markup));
        EXPECT_EQ(r.links, c.links) << c.markup;
        // QTextDocument writes a line break as U+2028.
        EXPECT_EQ(QString(r.plain).replace(QChar(0x2028), QLatin1Char(0x0a)), QString::fromUtf8(c.plain)) << c.markup;
    }
}

TEST(HintBoxTest, WrapsAtItsWidthAndForwardsLinks)
{
    QWidget parent;
    HintBox plain(&parent);
    // Without an explicit width the box takes 400, and the label gets that as its minimum width;
    // the box below passes 250 instead.
    plain.createTextContent(QStringLiteral("a <b>"));
    EXPECT_EQ(plain.getWidth(), 400);
    EXPECT_EQ(plain.getTextWidget()->minimumWidth(), 400);
    EXPECT_TRUE(plain.getTextWidget()->wordWrap());
    EXPECT_EQ(plain.getTextWidget()->text(), QStringLiteral("a <b>"));
    EXPECT_FALSE(plain.getIconLabel()->pixmap().isNull());

    HintBox linked(&parent, 250);
    QStringList clicked;
    linked.createLinkContent(QStringLiteral("go <a href=\"https://k\">here</a>"),
                             [&](const QString& target) { clicked << target; });
    EXPECT_EQ(linked.getTextWidget()->minimumWidth(), 250);
    // Emitting the label's signal stands in for a click and shows that the target reaches the
    // callback unchanged.
    emit linked.getTextWidget()->linkActivated(QStringLiteral("https://k"));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("https://k")});

    linked.setEnabled(false);
    EXPECT_FALSE(linked.getTextWidget()->isEnabled());
    EXPECT_FALSE(linked.getIconLabel()->isEnabled());

    HintBox noListener(&parent);
    // An empty callback is refused with an exception, yet the text widget must exist afterwards.
    // Callers may therefore still reach the label after catching the error.
    EXPECT_THROW(noListener.createLinkContent(QStringLiteral("t"), {}), IllegalArgumentException);
    ASSERT_NE(noListener.getTextWidget(), nullptr);
}

TEST(HintCompositeTest, LinksWorkOnlyWhileAListenerIsSet)
{
    QWidget parent;
    HintComposite hint(&parent);
    hint.createContents(QStringLiteral("<A>help</A>"));
    QStringList clicked;
    auto click = [&]() { emit hint.getLinkWidget()->linkActivated(QStringLiteral("help")); };
    // No listener has been set yet, so this click must go nowhere.
    click();
    EXPECT_TRUE(clicked.isEmpty());
    hint.setLinkListener([&](const QString& target) { clicked << target; });
    hint.refresh(); // applying twice must not connect twice
    click();
    EXPECT_EQ(clicked, QStringList{QStringLiteral("help")});
    // An empty function removes the listener. The click that follows leaves the count at 1, so the
    // earlier connection is really gone.
    hint.setLinkListener({});
    click();
    EXPECT_EQ(clicked.size(), 1);

    // Each hint keeps its own listener.
    HintComposite other(&parent);
    QStringList otherClicks;
    // Here the listener comes before the contents, the reverse of the first hint. Both orders have
    // to end in a working link.
    other.setLinkListener([&](const QString& target) { otherClicks << target; });
    other.createContents(QStringLiteral("<A>x</A>"));
    emit other.getLinkWidget()->linkActivated(QStringLiteral("x"));
    // The first hint has no listener any more, so clicking it must reach neither its old callback
    // nor the one of the other hint.
    click();
    EXPECT_EQ(otherClicks, QStringList{QStringLiteral("x")});
    EXPECT_EQ(clicked.size(), 1);
}

class MessagePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_parent.setLayout(new QVBoxLayout);
        // The width of 300 is what forces the long message in the first test to be shortened; a
        // much wider parent could show it whole.
        m_parent.resize(300, 60);
        m_panel.createControl(&m_parent);
        m_parent.show();
    }
    QWidget m_parent;
    // Declared after the parent, so the panel object is destroyed before the widget its control
    // was created in.
    MessagePanel m_panel;
};

TEST_F(MessagePanelTest, ShowsShortensAndRefreshes)
{
    EXPECT_TRUE(m_panel.getControl()->isVisible());
    // Before the first message the text is null, while the control itself is already visible.
    EXPECT_TRUE(m_panel.getMessage().isNull());
    m_panel.setLayoutData(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
    EXPECT_EQ(m_panel.getControl()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    m_panel.setMessage(QStringLiteral("Careful"), MessagePanel::WARNING);
    EXPECT_EQ(m_panel.getMessageText()->text(), QStringLiteral("Careful"));
    EXPECT_EQ(m_panel.getMessageText()->toolTip(), QStringLiteral("Careful"));
    // Kept as an image so that the icon restored by a later refresh can be compared pixel by
    // pixel.
    const QImage warning = m_panel.getImageLabel()->pixmap().toImage();

    // This makes 80 * 5 + 3 = 403 characters. The trailing END shows that the cut is made before
    // the end: the shown text contains the ellipsis U+2026 but still closes with END, and the
    // tooltip keeps the full message.
    const QString longText = QString(QStringLiteral("word ")).repeated(80) + QStringLiteral("END");
    m_panel.setMessage(longText, MessagePanel::ERROR);
    EXPECT_EQ(m_panel.getMessageText()->toolTip(), longText);
    EXPECT_LT(m_panel.getMessageText()->text().size(), longText.size());
    EXPECT_TRUE(m_panel.getMessageText()->text().contains(QChar(0x2026)));
    EXPECT_TRUE(m_panel.getMessageText()->text().endsWith(QStringLiteral("END")));

    m_panel.setMessage(QStringLiteral("Careful"), MessagePanel::WARNING);
    // The icon is emptied by hand so that the next call can show whether it sets one. Type 7 is
    // not a known message type and must leave the icon label as it is, here empty.
    m_panel.getImageLabel()->clear();
    m_panel.setMessage(QStringLiteral("Other"), 7);
    EXPECT_TRUE(m_panel.getImageLabel()->pixmap().isNull());
    // Going back from "Other" to the warning is a real change, so the warning icon must return,
    // equal to the one captured earlier.
    m_panel.setMessage(QStringLiteral("Careful"), MessagePanel::WARNING);
    m_panel.refresh();
    EXPECT_EQ(m_panel.getImageLabel()->pixmap().toImage(), warning);
    EXPECT_EQ(m_panel.getMessageType(), MessagePanel::WARNING);

    m_panel.clear();
    EXPECT_FALSE(m_panel.getControl()->isVisible());
    // A refresh applies the current state, and after clear() that state is hidden; it must not
    // bring the last message back.
    m_panel.refresh();
    EXPECT_FALSE(m_panel.getControl()->isVisible());
}

TEST_F(MessagePanelTest, TheSameMessageAfterClearStaysThroughRefresh)
{
    m_panel.setMessage(QStringLiteral("Saved"), MessagePanel::INFORMATION);
    // The same message again leaves the line as it is.
    m_panel.getImageLabel()->setPixmap(QPixmap());
    // The icon was removed by hand just before. It stays missing, which shows that an identical
    // message is skipped and not applied again.
    m_panel.setMessage(QStringLiteral("Saved"), MessagePanel::INFORMATION);
    EXPECT_TRUE(m_panel.getImageLabel()->pixmap().isNull());
    m_panel.clear();
    // The text and type equal those from before clear(), but the skip for repeated messages must
    // not apply here, or the line would stay hidden.
    m_panel.setMessage(QStringLiteral("Saved"), MessagePanel::INFORMATION);
    EXPECT_TRUE(m_panel.getControl()->isVisible());
    EXPECT_EQ(m_panel.getMessage(), QStringLiteral("Saved"));
    m_panel.refresh();
    EXPECT_TRUE(m_panel.getControl()->isVisible());
    EXPECT_EQ(m_panel.getMessageText()->text(), QStringLiteral("Saved"));
}

TEST(TimestampedTextPanelTest, AppendsOneStampedLine)
{
    const qint64 when = QDateTime(QDate(2026, 3, 4), QTime(9, 5, 30)).toMSecsSinceEpoch();
    // With a fixed time the stamp is predictable. The source stays in force for the whole process
    // until it is reset at the end of the test.
    UiClock::setSource([when]() { return when; });
    // A default-constructed QLocale copies the current default, which makes it the value to
    // restore.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget parent;
    TimestampedTextPanel panel(&parent);
    panel.append(QStringLiteral("P"), QStringLiteral("m"));
    panel.appendWithTime(QStringLiteral("started"));
    const QString text = panel.getText();
    // The blank before AM is whatever the locale data uses (a narrow one in newer data).
    EXPECT_TRUE(text.startsWith(QStringLiteral("P: m\n3/4/26 9:05"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("AM: started\n"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\n')), 2);
    // Comparing lengths pins the blank before AM to exactly one character without fixing which one
    // it is.
    EXPECT_EQ(text.size(), QStringLiteral("P: m\n3/4/26 9:05 AM: started\n").size());
    panel.clear();
    EXPECT_EQ(panel.getText(), QStringLiteral(""));
    QLocale::setDefault(previous);
    UiClock::setSource({});
}

} // namespace
