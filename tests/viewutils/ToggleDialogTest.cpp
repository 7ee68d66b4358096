/*
 * Tests ToggleDialogHelper::open on a real dialog. A worker thread calls open while the test
 * thread waits; a timer on the test thread finds the modal dialog and answers it, and the result
 * code comes back through an atomic. The boolean stored under kKey decides whether a dialog
 * appears, so the tests compare result code, stored value, answered dialogs and built contents. A
 * second test passes null arguments and expects an exception and no dialog.
 */
#include "ViewUtilsTestHelpers.h"

#include "util/KvException.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/DontShowAgainMessageDialog.h"
#include "viewutils/ToggleDialogHelper.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

class Content : public ToggleDialogContentCreator {
public:
    QWidget* createContents(QWidget* parent) override
    {
        ++built;
        onGuiThread = QThread::currentThread() == qApp->thread();
        return new QLabel(QStringLiteral("Tip of the day"), parent);
    }
    std::atomic<int> built{0};
    std::atomic<bool> onGuiThread{false};
};

const QString kKey = QStringLiteral("show.tip");

// Plays the user on the real dialog: ticks its check box when asked to,
// then accepts or rejects it. Counts the dialogs it answered.
class DialogDriver {
public:
    DialogDriver(bool accept, bool tick) : m_accept(accept), m_tick(tick)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { drive(); });
        m_timer.start();
    }
    int count() const { return m_count; }

private:
    void drive()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The timer may fire again while an answered dialog is still closing; m_last keeps it from
        // being counted twice. As a QPointer it turns null once that dialog is destroyed, so a new
        // dialog at the same address is still answered.
        if (dialog == nullptr || dialog == m_last)
            return;
        m_last = dialog;
        ++m_count;
        // The tick has to come before accept or reject, while the dialog is still open.
        if (m_tick)
            if (auto* box = dialog->findChild<QCheckBox*>())
                box->click();
        m_accept ? dialog->accept() : dialog->reject();
    }
    bool m_accept;
    bool m_tick;
    int m_count = 0;
    QTimer m_timer;
    QPointer<QDialog> m_last;
};

// Opens the dialog from a worker thread and answers it as a user would.
int openFromWorker(PreferenceStore& store, Content& content, bool accept, bool tick, int* boxes)
{
    DialogDriver driver(accept, tick);
    // -100 means "no result yet"; the wait below ends as soon as open has stored its own code.
    std::atomic<int> code{-100};
    std::thread worker([&]() { code = ToggleDialogHelper::open(qApp, &store, kKey, &content); });
    // The driver's timer fires only while this thread handles events, so the wait must come before
    // join; joining first would leave the dialog unanswered.
    EXPECT_TRUE(viewtest::waitUntil([&]() { return code.load() != -100; }, 5000));
    worker.join();
    *boxes = driver.count();
    return code.load();
}

TEST(ToggleDialogHelperTest, ShownWhileTheSettingSaysSoTickedBoxSwitchesItOff)
{
    PreferenceStore store;
    Content content;
    int boxes = 0;
    struct Case {
        bool accept, tick;
        int code;
        bool stored;
    } cases[] = {
        {false, true, ToggleDialogHelper::CANCEL, true},
        {true, false, ToggleDialogHelper::OK, true},
        {true, true, ToggleDialogHelper::OK, false},
    };
    for (const Case& c : cases) {
        // Sets the key back to true, whatever the case before has stored.
        store.setValue(kKey, true);
        EXPECT_EQ(openFromWorker(store, content, c.accept, c.tick, &boxes), c.code) << c.accept << c.tick;
        EXPECT_EQ(boxes, 1);
        // A tick counts only together with accept: ticked and cancelled leaves true, ticked and
        // accepted leaves false.
        EXPECT_EQ(store.getBoolean(kKey), c.stored) << c.accept << c.tick;
        EXPECT_TRUE(store.contains(kKey));
    }
    // One build for each of the three dialogs shown; the same count after the calls below proves
    // that they built nothing.
    EXPECT_EQ(content.built.load(), 3);
    EXPECT_TRUE(content.onGuiThread.load());

    // Switched off (or never switched on): not shown, nothing written.
    store.setValue(kKey, false);
    EXPECT_EQ(openFromWorker(store, content, true, false, &boxes), ToggleDialogHelper::NOT_SHOWN);
    EXPECT_EQ(boxes, 0);
    PreferenceStore fresh;
    // Called directly and without a driver, as no dialog is expected that would need an answer.
    EXPECT_EQ(ToggleDialogHelper::open(qApp, &fresh, kKey, &content), ToggleDialogHelper::NOT_SHOWN);
    EXPECT_FALSE(fresh.contains(kKey));
    EXPECT_EQ(content.built.load(), 3);
}

TEST(ToggleDialogHelperTest, MissingArgumentsFailBeforeAnythingIsShown)
{
    PreferenceStore store;
    ScopedDialogAnswers answers;
    struct Case {
        std::function<void()> call;
        QString text;
    } cases[] = {
        {[&]() { ToggleDialogHelper::open(nullptr, &store, kKey, nullptr); }, "Assertion failed: Value of display is null."},
        {[&]() { ToggleDialogHelper::open(qApp, nullptr, kKey, nullptr); }, "Assertion failed: Value of store is null."},
        {[&]() { ToggleDialogHelper::open(qApp, &store, QString(), nullptr); }, "Assertion failed: Value of prefKey is null."},
    };
    // Each call leaves out one argument the helper checks; the content is null in all three, yet
    // the message names the other one.
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.text.toStdString();
        } catch (const IllegalStateException& e) {
            EXPECT_EQ(e.message(), c.text);
        }
    }
    EXPECT_EQ(answers.count(), 0);
}

} // namespace
