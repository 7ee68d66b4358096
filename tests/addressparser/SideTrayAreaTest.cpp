#include "addressparser/SideTrayArea.h"
#include "addressparser/TrayPage.h"
#include "viewutils/ScreenFit.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A page whose content asks for `width` pixels; counts how often it was built.
class Page : public TrayPage {
public:
    Page(QString id, bool closable = true, int width = 280) : m_id(std::move(id)), m_closable(closable), m_width(width) {}
    QString getTitle() const override { return m_id; }
    QString getId() const override { return m_id; }
    QWidget* createContents(QWidget* parent) override
    {
        ++built;
        auto* content = new QLabel(m_id, parent);
        content->setFixedWidth(m_width);
        return content;
    }
    bool isClosable() const override { return m_closable; }
    int built = 0;

private:
    QString m_id;
    bool m_closable;
    int m_width;
};

class SideTrayAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* grid = new QGridLayout(&m_shell);
        grid->addWidget(new QLabel(QStringLiteral("form"), &m_shell), 0, 0);
        m_shell.resize(500, 400);
        m_shell.show();
        QApplication::processEvents();
    }
    void settle()
    {
        QApplication::processEvents();
        if (m_shell.layout())
            m_shell.layout()->activate();
    }

    QWidget m_shell;
    SideTrayArea m_area{&m_shell};
};

TEST_F(SideTrayAreaTest, SameTrayOpenedTwiceShowsOneTabAndSelectsIt)
{
    auto welcome = std::make_shared<Page>(QStringLiteral("welcome"));
    m_area.openTray(welcome);
    m_area.openTray(std::make_shared<Page>(QStringLiteral("videos")));
    ASSERT_EQ(m_area.tabFolder()->count(), 2);
    EXPECT_EQ(m_area.tabFolder()->currentIndex(), 1);

    m_area.openTray(welcome);
    m_area.openTray(std::make_shared<Page>(QStringLiteral("welcome"))); // same id, new object
    EXPECT_EQ(m_area.tabFolder()->count(), 2);
    EXPECT_EQ(m_area.tabFolder()->currentIndex(), 0);
    EXPECT_EQ(welcome->built, 1);
    EXPECT_TRUE(m_area.isTrayOpen(QStringLiteral("welcome")));
}

TEST_F(SideTrayAreaTest, NonClosableTraySurvivesCloseAll)
{
    m_area.openTray(std::make_shared<Page>(QStringLiteral("first")));
    m_area.openTray(std::make_shared<Page>(QStringLiteral("pinned"), false));
    m_area.openTray(std::make_shared<Page>(QStringLiteral("last")));
    m_area.closeAllTrays();
    EXPECT_FALSE(m_area.isTrayOpen(QStringLiteral("first")));
    EXPECT_FALSE(m_area.isTrayOpen(QStringLiteral("last")));
    EXPECT_TRUE(m_area.isTrayOpen(QStringLiteral("pinned")));
    EXPECT_FALSE(m_area.hasNoTray());
    ASSERT_EQ(m_area.tabFolder()->count(), 1);
    EXPECT_EQ(m_area.tabFolder()->tabText(0), QStringLiteral("pinned"));
    m_area.closeTray(QStringLiteral("not open")); // nothing happens
    EXPECT_EQ(m_area.tabFolder()->count(), 1);
}

TEST_F(SideTrayAreaTest, ClosingTheLastTrayGivesTheWidthBack)
{
    const int before = m_shell.width();
    m_area.openTray(std::make_shared<Page>(QStringLiteral("welcome")));
    settle();
    EXPECT_GE(m_shell.width(), before + m_area.widthHint());
    m_area.openTray(std::make_shared<Page>(QStringLiteral("videos")));
    m_area.closeTray(QStringLiteral("welcome"));
    settle();
    EXPECT_FALSE(m_area.hasNoTray());
    m_area.closeTray(QStringLiteral("videos"));
    settle();
    EXPECT_TRUE(m_area.hasNoTray());
    EXPECT_EQ(m_shell.width(), before);
}

TEST_F(SideTrayAreaTest, FirstOpeningTakesTheTraysOwnWidth)
{
    // Outside the sash's bounds either way: the opening does not bound it.
    m_area.openTray(std::make_shared<Page>(QStringLiteral("wide"), true, 480));
    EXPECT_GT(m_area.widthHint(), SideTrayArea::kMaxWidth);
    m_area.closeAllTrays();
    settle();
    m_area.openTray(std::make_shared<Page>(QStringLiteral("narrow"), true, 40));
    EXPECT_LT(m_area.widthHint(), SideTrayArea::kMinWidth);
}

TEST_F(SideTrayAreaTest, SashDropSetsTheWidthWithinItsBounds)
{
    m_area.openTray(std::make_shared<Page>(QStringLiteral("welcome")));
    settle();
    QWidget* sash = m_area.getSash();
    ASSERT_NE(sash, nullptr);
    struct Case { int wanted; int width; } cases[] = {{100, 250}, {500, 350}, {300, 300}, {260, 260}};
    for (const Case& c : cases) {
        // Where the sash must be let go for the tray to get `wanted` pixels.
        const int parentWidth = m_area.getParent()->width();
        const int dropX = parentWidth - c.wanted - sash->width() - m_area.getRightSeparator()->width();
        const int sashX = sash->mapTo(m_area.getParent(), QPoint(0, 0)).x();
        const int beforeDrop = m_area.widthHint();
        QTest::mousePress(sash, Qt::LeftButton, {}, QPoint(1, 5));
        QTest::mouseMove(sash, QPoint(dropX - sashX, 5));
        EXPECT_EQ(m_area.widthHint(), beforeDrop) << "dragging alone changes nothing";
        QTest::mouseRelease(sash, Qt::LeftButton, {}, QPoint(dropX - sashX, 5));
        settle();
        EXPECT_EQ(m_area.widthHint(), c.width) << c.wanted;
        EXPECT_EQ(m_area.tabFolder()->width(), c.width) << c.wanted;
    }
}

} // namespace

namespace {

// A screen of the given usable size for one test.
class ScopedScreen {
public:
    explicit ScopedScreen(const QSize& size) { ScreenFit::setAvailableAreaForTesting(QRect(QPoint(0, 0), size)); }
    ~ScopedScreen() { ScreenFit::setAvailableAreaForTesting(QRect()); }
};

TEST_F(SideTrayAreaTest, OnASmallScreenTheTrayNarrowsOrStaysClosed)
{
    m_shell.setMinimumWidth(450);
    {
        // Room for the form at its narrowest and a narrowed tray: the window
        // takes the screen's width, the tray what is left.
        ScopedScreen screen(QSize(720, 700));
        auto page = std::make_shared<Page>(QStringLiteral("welcome"));
        m_area.openTray(page);
        settle();
        ASSERT_TRUE(m_area.isTrayOpen(QStringLiteral("welcome")));
        EXPECT_LE(m_shell.width(), 720);
        EXPECT_GT(m_shell.width(), 500);
        EXPECT_GE(m_area.widthHint(), SideTrayArea::kNarrowWidth);
        EXPECT_LT(m_area.widthHint(), 280);
        m_area.closeAllTrays();
        settle();
    }
    {
        // No room even for a narrow tray: it stays closed and is not built
        // (so it still counts as unseen).
        ScopedScreen screen(QSize(600, 700));
        m_shell.resize(500, 400);
        auto page = std::make_shared<Page>(QStringLiteral("welcome"));
        m_area.openTray(page);
        settle();
        EXPECT_FALSE(m_area.isTrayOpen(QStringLiteral("welcome")));
        EXPECT_TRUE(m_area.hasNoTray());
        EXPECT_EQ(page->built, 0);
        EXPECT_EQ(m_shell.width(), 500);
    }
}

} // namespace
