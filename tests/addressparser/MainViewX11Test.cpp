// The main view's keys on a real X display: there the line edits claim some
// key combinations for themselves (Ctrl+E moves to the end of the line), which
// the offscreen platform never does.
#include "ShellTestSupport.h"
#include "TestSupport.h"
#include "X11AppTest.h"
#include "XvfbSession.h"

#include "addressparser/AddressParser.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/input/DataInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

class MainViewX11Test : public testsupport::X11AppTest {};

QString k(const char* field)
{
    return QStringLiteral("AddressVO_") + QString::fromLatin1(field);
}

TEST_F(MainViewX11Test, MenuShortcutsWorkWhileAFieldHasTheFocus)
{
    // What makes the fault: the field's own binding of the export's key.
    ASSERT_TRUE(QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine).contains(QKeySequence(Qt::CTRL | Qt::Key_E)));

    testsupport::ScopedWorkDir work;
    FakePlugin plugin;
    CountedExport exports;
    auto log = std::make_shared<FakeEngineLog>();
    {
        MainWindow window(&plugin);
        window.putDefaults();
        window.setParseEngineFactory([log]() { return std::make_unique<FakeEngine>(log, FakeEngine::Fill()); });
        window.show();
        AddressParser* view = window.getView();
        MainShell* shell = window.getShell();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell));
        view->field(k("First_Name"))->setText(QStringLiteral("Anna"));
        QWidget* places[] = {view->field(k("First_Name")), view->field(k("Email_2")), view->salutationCombo()->lineEdit(),
                             view->separatorCombo()->lineEdit(), view->getDataInput()->rawInput()};
        int expected = 0;
        for (QWidget* place : places) {
            place->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([place]() { return place->hasFocus(); })) << place->objectName().toStdString();
            QTest::keyClick(place, Qt::Key_E, Qt::ControlModifier);
            EXPECT_EQ(exports.count(), ++expected) << place->objectName().toStdString();
        }
        // Keys the form does not claim still reach the field.
        QLineEdit* first = view->field(k("First_Name"));
        first->setFocus();
        first->setCursorPosition(0);
        QTest::keyClick(first, Qt::Key_End);
        EXPECT_EQ(first->cursorPosition(), 4);
        EXPECT_EQ(log->runs, 0);
    }
    QCoreApplication::processEvents();
}

} // namespace

// A real drag on the display: selected text of one form field moved into another.
TEST_F(MainViewX11Test, SelectedTextDragsFromOneFieldIntoAnother)
{
    testsupport::ScopedWorkDir work;
    FakePlugin plugin;
    auto log = std::make_shared<FakeEngineLog>();
    {
        MainWindow window(&plugin);
        window.putDefaults();
        window.setParseEngineFactory([log]() { return std::make_unique<FakeEngine>(log, FakeEngine::Fill()); });
        window.show();
        AddressParser* view = window.getView();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.getShell()));
        QLineEdit* from = view->field(k("Company"));
        QLineEdit* to = view->field(k("Job_Title"));
        from->setText(QStringLiteral("Berg"));
        from->setFocus();
        from->selectAll();
        // On the selected word, near the left edge where the text starts.
        const QPoint start = from->mapToGlobal(QPoint(8 + from->fontMetrics().horizontalAdvance(QStringLiteral("Be")), from->height() / 2));
        const QPoint end = to->mapToGlobal(QPoint(to->width() / 2, to->height() / 2));
        // The user's hand: one script, so the drag's own event loop runs in this
        // process while the pointer moves and lets go.
        QString script = QStringLiteral("xdotool mousemove %1 %2 && xdotool mousedown 1").arg(start.x()).arg(start.y());
        for (int step = 1; step <= 10; ++step) {
            const QPoint p = start + (end - start) * step / 10;
            script += QStringLiteral(" && sleep 0.05 && xdotool mousemove %1 %2").arg(p.x()).arg(p.y());
        }
        script += QStringLiteral(" && sleep 0.2 && xdotool mouseup 1");
        QProcess hand;
        hand.setProcessEnvironment(x.environment());
        hand.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
        ASSERT_TRUE(hand.waitForStarted(5000));
        EXPECT_TRUE(QTest::qWaitFor([to]() { return to->text() == QLatin1String("Berg"); }, 10000)) << to->text().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([from]() { return from->text().isEmpty(); }, 10000)) << from->text().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&hand]() { return hand.state() == QProcess::NotRunning; }, 10000));
    }
}
