#include "ShellTestSupport.h"
#include "TestSupport.h"
#include "WaitUntil.h"

#include "addressparser/AddressParser.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/input/DataInput.h"
#include "viewutils/ModalRun.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// A parse that runs until it is cancelled or let go, counting how many
// runs overlap.
class GatedEngine : public ParseEngine {
public:
    struct State {
        std::atomic<int> running{0};
        std::atomic<int> mostAtOnce{0};
        std::atomic<int> started{0};
        std::atomic<bool> release{false};
        std::atomic<bool> sawCancel{false};
        QStringList inputs; // written by the one running parse only
    };
    explicit GatedEngine(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    void run(AddressVO& record, std::function<bool()> isCanceled, bool) override
    {
        const int now = ++m_state->running;
        m_state->mostAtOnce = std::max(m_state->mostAtOnce.load(), now);
        m_state->inputs.append(record.getInputText());
        ++m_state->started;
        QElapsedTimer limit;
        limit.start();
        while (!m_state->release.load() && limit.elapsed() < 10000) {
            if (isCanceled && isCanceled()) {
                m_state->sawCancel = true;
                break;
            }
            QThread::msleep(2);
        }
        record.setField(record.getInputText(), QStringLiteral("AddressVO_Company"));
        --m_state->running;
    }

private:
    std::shared_ptr<State> m_state;
};

class ShellCloseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        m_window = std::make_unique<MainWindow>(&m_plugin);
        m_window->putDefaults();
        auto state = m_state;
        m_window->setParseEngineFactory([state]() { return std::make_unique<GatedEngine>(state); });
        m_window->show();
    }
    void TearDown() override
    {
        m_state->release = true;
        m_window.reset();
        QCoreApplication::processEvents();
    }

    /// Runs `work` on the GUI thread soon, from the loop of whatever dialog
    /// is open then.
    static void soon(std::function<void()> work) { QTimer::singleShot(0, qApp, std::move(work)); }

    /// Once `ready` holds (checked from the running loops), runs `work` once.
    static void when(std::function<bool()> ready, std::function<void()> work)
    {
        auto* timer = new QTimer(qApp);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, ready, work]() {
            if (!ready())
                return;
            timer->stop();
            timer->deleteLater();
            work();
        });
        timer->start();
    }

    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<MainWindow> m_window;
    std::shared_ptr<GatedEngine::State> m_state = std::make_shared<GatedEngine::State>();
};

// Tray "Close Window" while each modal dialog of the main view is open: the
// dialog ends first, the code waiting in it returns, and the shell then goes.
TEST_F(ShellCloseTest, ClosingTheShellUnderAModalDialogEndsTheDialogFirst)
{
    struct Case {
        const char* name;
        std::function<void(AddressParser&)> open;
        std::function<bool(QWidget*)> isTheDialog;
    };
    const Case cases[] = {
        {"clipboard-empty dialog", [](AddressParser& view) { EXPECT_FALSE(view.captureText(false)); },
         [](QWidget* modal) { return qobject_cast<QDialog*>(modal) != nullptr; }},
        {"parse progress dialog", [](AddressParser& view) { view.parseInput(false); },
         [](QWidget* modal) { return qobject_cast<QProgressDialog*>(modal) != nullptr; }},
        {"preference dialog", [](AddressParser& view) { view.openPreferenceDialog(QString(), nullptr); },
         [](QWidget* modal) { return qobject_cast<QDialog*>(modal) != nullptr; }},
        {"map error box", [](AddressParser& view) { view.openMapSearch(); },
         [](QWidget* modal) { return qobject_cast<QDialog*>(modal) != nullptr; }},
    };
    for (const Case& c : cases) {
        m_window->show();
        QPointer<MainShell> shell = m_window->getShell();
        QPointer<AddressParser> view = m_window->getView();
        ASSERT_TRUE(shell && view) << c.name;
        view->setInputText(QStringLiteral("Erik Lund\nHafenweg 2"), true);
        QString seen;
        MainWindow* window = m_window.get();
        when([&]() { return QApplication::activeModalWidget() != nullptr; },
             [&, window]() {
                 QWidget* modal = QApplication::activeModalWidget();
                 seen = c.isTheDialog(modal) ? QStringLiteral("the dialog") : QString::fromLatin1(modal->metaObject()->className());
                 window->closeShell();
                 // Still there while the dialog's loop runs.
                 EXPECT_FALSE(shell.isNull()) << c.name;
             });
        c.open(*view);
        EXPECT_EQ(seen, QStringLiteral("the dialog")) << c.name;
        EXPECT_EQ(ModalRun::depth(), 0) << c.name;
        EXPECT_TRUE(testsupport::waitUntil([&]() { return shell.isNull(); })) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
    }
    EXPECT_TRUE(m_state->sawCancel.load()); // the parse under the closed shell was called off
}

// A hot-key text that arrives while a parse runs waits for it; of two
// waiting texts the newer wins, and the form ends with its result.
TEST_F(ShellCloseTest, TextArrivingDuringAParseIsParsedAfterItAndTheNewestWins)
{
    AddressParser* view = m_window->getView();
    ASSERT_NE(view, nullptr);
    view->setInputText(QStringLiteral("first"), true);
    when([&]() { return m_state->started.load() == 1; },
         [&]() {
             view->postCapturedText(QStringLiteral("second"));
             view->postCapturedText(QStringLiteral("third"));
             view->parseInput(false); // a re-parse request keeps the waiting text
             EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral("first"));
             m_state->release = true;
         });
    view->parseInput(false);
    EXPECT_EQ(m_state->mostAtOnce.load(), 1);
    EXPECT_EQ(m_state->inputs, (QStringList{QStringLiteral("first"), QStringLiteral("third")}));
    EXPECT_FALSE(view->isParsing());
    EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral("third"));
    EXPECT_EQ(view->field(QStringLiteral("AddressVO_Company"))->text(), QStringLiteral("third"));
}

} // namespace
