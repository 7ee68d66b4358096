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

// Opens the dialog from a worker thread, answered with `answer`.
int openFromWorker(PreferenceStore& store, Content& content, int answer, int* boxes)
{
    ScopedDialogAnswers answers(answer);
    std::atomic<int> code{-100};
    std::thread worker([&]() { code = ToggleDialogHelper::open(qApp, &store, kKey, &content); });
    EXPECT_TRUE(viewtest::waitUntil([&]() { return code.load() != -100; }, 5000));
    worker.join();
    *boxes = answers.count();
    return code.load();
}

TEST(ToggleDialogHelperTest, ShownWhileTheSettingSaysSoTickedBoxSwitchesItOff)
{
    PreferenceStore store;
    Content content;
    int boxes = 0;
    struct Case {
        int answer;
        int code;
        bool stored;
    } cases[] = {
        {QDialog::Rejected | DontShowAgainMessageDialog::TICKED, ToggleDialogHelper::CANCEL, true},
        {QDialog::Accepted, ToggleDialogHelper::OK, true},
        {QDialog::Accepted | DontShowAgainMessageDialog::TICKED, ToggleDialogHelper::OK, false},
    };
    for (const Case& c : cases) {
        store.setValue(kKey, true);
        EXPECT_EQ(openFromWorker(store, content, c.answer, &boxes), c.code) << c.answer;
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(store.getBoolean(kKey), c.stored) << c.answer;
        EXPECT_TRUE(store.contains(kKey));
    }
    EXPECT_EQ(content.built.load(), 3);
    EXPECT_TRUE(content.onGuiThread.load());

    // Switched off (or never switched on): not shown, nothing written.
    store.setValue(kKey, false);
    EXPECT_EQ(openFromWorker(store, content, QDialog::Accepted, &boxes), ToggleDialogHelper::NOT_SHOWN);
    EXPECT_EQ(boxes, 0);
    PreferenceStore fresh;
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
