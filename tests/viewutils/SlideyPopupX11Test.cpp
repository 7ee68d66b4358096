// A notice on a real X display: where it stands and what it looks like. The
// picture is left in the test output for a person to look at.
#include "TestSupport.h"
#include "WaitUntil.h"
#include "X11AppTest.h"
#include "XvfbSession.h"

#include "util/AppLogger.h"
#include "viewutils/SlideyPopup.h"
#include "viewutils/SlideyThread.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

class SlideyPopupX11Test : public testsupport::X11AppTest {};

TEST_F(SlideyPopupX11Test, ANoticeRisesAtTheBottomRightCorner)
{
    testsupport::ScopedWorkDir work;
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(work.filePath(QStringLiteral("file.log")));
    {
        auto* popup = new SlideyPopup(QStringLiteral("Karvex"), QPixmap(), SlideyPopup::ICON_WARNING,
                                      QStringLiteral("Version Check"),
                                      QStringLiteral("A new version is available.\n<a href=\"https://example.org\">More</a>"),
                                      {PopupButton{QStringLiteral("Download"), nullptr}});
        ASSERT_TRUE(testsupport::waitUntil([&]() {
            return popup->getThread() && popup->getThread()->phase() == SlideyThread::Phase::Standing;
        }, 10000));
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        // Without a window manager there is no frame: the window itself stands in the corner.
        ASSERT_TRUE(testsupport::waitUntil([&]() {
            return popup->getShell()->frameGeometry().bottomRight() == area.bottomRight();
        }, 5000)) << popup->getShell()->frameGeometry().x() << "," << popup->getShell()->frameGeometry().y();
        EXPECT_EQ(popup->getShell()->geometry().width(), 200);
        QApplication::processEvents();
        const QPixmap picture = screen->grabWindow(0);
        EXPECT_FALSE(picture.isNull());
        QDir().mkpath(QStringLiteral(KARVEX_TEST_OUTPUT_DIR));
        EXPECT_TRUE(picture.save(QStringLiteral(KARVEX_TEST_OUTPUT_DIR) + QStringLiteral("/slidey-popup.png")));
        SlideyPopup::close(popup);
        ASSERT_TRUE(testsupport::waitUntil([]() { return SlideyPopup::getOpenPopups().isEmpty(); }));
    }
    AppLogger::setLogFilePath(QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
