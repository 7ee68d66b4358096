/*
 * Checks that windows are shrunk and moved into a fake screen area, first by a direct call on one
 * window and then through the application-wide installation. The area and the installation are
 * static state shared by the whole process, so the fixture sets the area before each test and
 * undoes both afterwards.
 */
#include "viewutils/ScreenFit.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ScreenFitTest : public ::testing::Test {
protected:
    void SetUp() override { ScreenFit::setAvailableAreaForTesting(QRect(0, 30, 700, 670)); }
    void TearDown() override
    {
        ScreenFit::uninstallForAllWindows();
        ScreenFit::setAvailableAreaForTesting(QRect());
    }
};

TEST_F(ScreenFitTest, AWindowLargerThanTheAreaShrinksAndMovesIntoIt)
{
    struct Case {
        QRect before;
        QSize minimum;
        QRect after;
    };
    // The area spans x 0 to 700 and y 30 to 700, so the second window moves to x 700 - 400 = 300
    // and y 700 - 300 = 400 and keeps its size. In the last case the 800x710 minimum has to give
    // way, or Qt would not let the window become 700x670.
    const Case cases[] = {
        {QRect(0, 30, 400, 300), QSize(100, 100), QRect(0, 30, 400, 300)},      // fits: untouched
        {QRect(500, 600, 400, 300), QSize(100, 100), QRect(300, 400, 400, 300)}, // beyond the right and bottom edges
        {QRect(-50, 0, 400, 300), QSize(100, 100), QRect(0, 30, 400, 300)},      // beyond the left edge and the panel
        {QRect(10, 40, 931, 700), QSize(650, 250), QRect(0, 30, 700, 670)},      // too large
        {QRect(10, 40, 931, 720), QSize(800, 710), QRect(0, 30, 700, 670)},      // its minimum too large as well
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setMinimumSize(c.minimum);
        window.setGeometry(c.before);
        ScreenFit::keepOnScreen(&window);
        EXPECT_EQ(window.geometry(), c.after) << c.before.x() << "," << c.before.y() << " " << c.before.width() << "x"
                                              << c.before.height();
    }
}

TEST_F(ScreenFitTest, OnceInstalledEveryWindowIsKeptOnScreenAsItIsShown)
{
    ScreenFit::installForAllWindows();
    ASSERT_TRUE(ScreenFit::isInstalled());
    QWidget window;
    window.setGeometry(QRect(600, 500, 800, 800));
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(QRect(0, 30, 700, 670).contains(window.frameGeometry())) << window.frameGeometry().width();
    // A window that places itself is left where it is.
    QWidget sliding;
    sliding.setProperty(ScreenFit::OWN_PLACEMENT, true);
    sliding.setGeometry(QRect(600, 690, 300, 40));
    sliding.show();
    QApplication::processEvents();
    EXPECT_EQ(sliding.geometry(), QRect(600, 690, 300, 40));
    // A wanted client size leaves room for the frame.
    const int frame = window.frameGeometry().width() - window.width();
    // Just the width 2000 is over the limit; the height 300 comes back unchanged.
    EXPECT_EQ(ScreenFit::boundedSize(QSize(2000, 300), &window), QSize(700 - frame, 300));
}

} // namespace
