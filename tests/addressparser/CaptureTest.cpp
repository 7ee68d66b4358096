#include "ShellTestSupport.h"
#include "TestSupport.h"

#include "addressparser/AddressParser.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/input/DataInput.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// The clipboard capture of the main view: only its plain text counts, and
// what is handed on is trimmed and cut as typed input is.
class ClipboardCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window = std::make_unique<MainWindow>(&m_plugin);
        m_window->putDefaults();
        auto log = m_log;
        m_window->setParseEngineFactory([log]() { return std::make_unique<FakeEngine>(log, FakeEngine::Fill()); });
        m_window->show();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        m_window.reset();
        QCoreApplication::processEvents();
    }

    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<MainWindow> m_window;
    std::shared_ptr<FakeEngineLog> m_log = std::make_shared<FakeEngineLog>();
};

TEST_F(ClipboardCaptureTest, OnlyPlainTextCountsAndIsTrimmedAndCut)
{
    AddressParser* view = m_window->getView();
    ASSERT_NE(view, nullptr);
    const QString longText = QStringLiteral(" \n\t") + QString(4100, QLatin1Char('x')) + QStringLiteral("\n ");
    struct Case {
        const char* name;
        QString format;
        QString content;
        bool handedOn;
        QString input;
    };
    const Case cases[] = {
        {"html only", QStringLiteral("text/html"), QStringLiteral("<b>Otto Wolf</b><br>Lindenweg 3"), false, QString()},
        {"rtf only", QStringLiteral("text/rtf"), QStringLiteral("{\\rtf1 Otto Wolf\\par}"), false, QString()},
        {"blanks", QStringLiteral("text/plain"), QStringLiteral("  \n\t "), false, QString()},
        {"padded", QStringLiteral("text/plain"), QStringLiteral("\n  Anna Berg\nRingweg 1 \n"), true,
         QStringLiteral("Anna Berg\nRingweg 1")},
        {"long", QStringLiteral("text/plain"), longText, true, QString(4000, QLatin1Char('x'))},
    };
    for (const Case& c : cases) {
        view->setInputText(QStringLiteral("before"), true);
        auto* data = new QMimeData;
        data->setData(c.format, c.content.toUtf8());
        QGuiApplication::clipboard()->setMimeData(data);

        ScopedDialogAnswers answers;
        EXPECT_EQ(view->captureText(false), c.handedOn) << c.name;
        if (c.handedOn) {
            EXPECT_EQ(answers.count(), 0) << c.name;
            EXPECT_EQ(view->getDataInput()->getText(), c.input) << c.name;
        } else {
            ASSERT_EQ(answers.count(), 1) << c.name;
            EXPECT_EQ(answers.requests().at(0).kind, QStringLiteral("clipboardEmpty")) << c.name;
            EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral("before")) << c.name;
        }
    }
    EXPECT_EQ(m_log->runs, 0); // capture alone never parses
}

} // namespace
