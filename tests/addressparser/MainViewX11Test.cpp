// The main view's keys on a real X display: there the line edits claim some
// key combinations for themselves (Ctrl+E moves to the end of the line), which
// the offscreen platform never does.
#include "ShellTestSupport.h"
#include "TestSupport.h"
#include "XvfbSession.h"

#include "addressparser/AddressParser.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/input/DataInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

QString k(const char* field)
{
    return QStringLiteral("AddressVO_") + QString::fromLatin1(field);
}

TEST(MainViewX11Test, MenuShortcutsWorkWhileAFieldHasTheFocus)
{
    if (!testsupport::XvfbSession::available())
        GTEST_SKIP() << "Xvfb is not installed";
    testsupport::XvfbSession x;
    ASSERT_TRUE(x.start()) << x.errorText().toStdString();
    x.useInThisProcess();
    QApplication display(testsupport::appArguments().argc, testsupport::appArguments().argv);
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
