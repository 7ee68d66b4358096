/*
 * Checks what a user sees of an export job through two dialogs, one that reports the job's failure
 * and one that shows the job's text and hands it to the main window. jobWith builds the job, with
 * or without a failure and a window behind it. A ProgressStopBar carries the job to the error
 * dialog, while the data dialog takes it directly. ScopedDialogAnswers records message boxes as
 * DialogRequest values, so the tests compare title, text and details from those records.
 */
#include "addressparser/IMainWindow.h"
#include "addressparser/export/ExportDataDialog.h"
#include "addressparser/export/ExportErrorDialog.h"
#include "util/ExportException.h"
#include "util/KvException.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/MainWindowInterface.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ProgressStopBar.h"
#include "viewutils/ProgressThreadRunner.h"
#include "WaitUntil.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The main window as the data dialog reaches it: it records the texts it is
// asked to show and parse.
class RecordingWindow : public IMainWindow, public MainWindowInterface {
public:
    // Apart from showText, the overrides only satisfy the two interfaces and hand back empty or
    // null values.
    QString getVersion() const override { return QString(); }
    QString getApplicationName() const override { return QString(); }
    void closeShell() override {}
    int run() override { return 0; }
    PreferenceStore* getPreferenceStore() override { return nullptr; }
    ProgressThreadManager* getProgressManager() override { return nullptr; }
    void refreshUserDefinedFields(bool) override {}
    QApplication* getDisplay() override { return nullptr; }
    void showText(const QString& text, bool selectInputTab) override
    {
        shown.append(text);
        // Holds the flag of the latest call only, while the texts add up.
        selected = selectInputTab;
    }
    void openPreferences(const QString&, bool) override {}
    void openStartPage(const QString&) override {}

    QStringList shown;
    bool selected = false;
};

// The job's text starts with blanks and ends with a line feed, so that a test can tell trimmed
// from untrimmed output. With a null `failure` the setter is not called at all, which leaves a job
// without errors.
std::shared_ptr<ProgressThreadRunner> jobWith(std::shared_ptr<const KvException> failure, MainWindowInterface* window = nullptr)
{
    auto job = std::make_shared<ProgressThreadRunner>(window, nullptr, QStringLiteral("VCard (17.03.10 19:36)"),
                                                      QStringLiteral("  Anna Berg\nRingweg 1\n"));
    if (failure)
        job->setFailure(std::move(failure));
    return job;
}

// The one box the error dialog opens for a job with `failure`.
DialogRequest errorBoxFor(std::shared_ptr<const KvException> failure)
{
    // The recorder has to exist before run(), or the box would not land in its list.
    ScopedDialogAnswers answers;
    ProgressStopBar bar(nullptr, jobWith(std::move(failure)));
    ExportErrorDialog(&bar).run();
    EXPECT_EQ(answers.count(), 1);
    // EXPECT_EQ does not leave the function, so the count is tested again before at(0). With no
    // box the caller gets an empty request and its own comparisons fail.
    return answers.count() == 1 ? answers.requests().at(0) : DialogRequest{};
}

TEST(ExportErrorDialogTest, ShowsTheCauseChainOrThatThereIsNoError)
{
    const DialogRequest none = errorBoxFor(nullptr);
    EXPECT_EQ(none.title, QStringLiteral("Export Error"));
    EXPECT_EQ(none.text, QStringLiteral("Export has no errors."));

    const DialogRequest chain = errorBoxFor(std::make_shared<ExportException>(
        QStringLiteral("Cannot write card"), std::make_shared<IOException>(QStringLiteral("disk full"))));
    // The text carries only the outermost message. The details have a line per exception, and the
    // cause gets its type name in front while the ExportException does not.
    EXPECT_EQ(chain.title, QStringLiteral("Error"));
    EXPECT_EQ(chain.text, QStringLiteral("Export Error\n\nReason:\nCannot write card"));
    EXPECT_EQ(chain.details, QStringLiteral("Cannot write card\nIOException:disk full"));

    // The nested-exception prefix goes; other types keep their name, and a
    // missing message reads "null".
    const DialogRequest nested = errorBoxFor(std::make_shared<ExportException>(
        QStringLiteral("; nested exception is: \n\tboom"), std::make_shared<RuntimeException>(QString())));
    EXPECT_EQ(nested.details, QStringLiteral("boom\nRuntimeException:null"));
    EXPECT_EQ(nested.text, QStringLiteral("Export Error\n\nReason:\nboom"));

    // A long message is cut on top; the details keep it whole.
    const QString longText = QString(300, QLatin1Char('x'));
    const DialogRequest cut = errorBoxFor(std::make_shared<IOException>(longText));
    // 247 characters plus three dots make 250; the heading above the reason is not counted. The
    // type name appears in the details only.
    EXPECT_EQ(cut.text, QStringLiteral("Export Error\n\nReason:\n") + QString(247, QLatin1Char('x')) + QStringLiteral("..."));
    EXPECT_EQ(cut.details, QStringLiteral("IOException:") + longText);
}

TEST(ExportErrorDialogTest, TheBarsErrorButtonPostsIt)
{
    // The opener is static and so shared by all bars, which is why the test sets it back to null
    // at its end.
    ProgressStopBar::setErrorDialogOpener([](ProgressStopBar* bar) { ExportErrorDialog(bar).run(); });
    ScopedDialogAnswers answers;
    {
        ProgressStopBar bar(nullptr, jobWith(std::make_shared<ExportException>(QStringLiteral("failed"))));
        bar.errorButton()->getButton()->click();
        EXPECT_EQ(answers.count(), 0); // posted, not run inside the click
        ASSERT_TRUE(testsupport::waitUntil([&]() { return answers.count() == 1; }));
        EXPECT_EQ(answers.requests().at(0).details, QStringLiteral("failed"));

        // A bar gone before the posted dialog runs shows nothing.
        auto gone = std::make_unique<ProgressStopBar>(nullptr, jobWith(nullptr));
        // This job has no failure, so a box from it would have different details. Its call is also
        // posted first, so such a box would take index 1 and break the last comparison of this
        // block.
        gone->showError();
        gone.reset();
        bar.showError();
        ASSERT_TRUE(testsupport::waitUntil([&]() { return answers.count() == 2; }));
        EXPECT_EQ(answers.requests().at(1).details, QStringLiteral("failed"));
    }
    ProgressStopBar::setErrorDialogOpener(nullptr);
}

TEST(ExportDataDialogTest, ShowsTheJobsTextAndCopiesItTrimmedToTheMainWindow)
{
    RecordingWindow window;
    ExportDataDialog dialog(nullptr, jobWith(nullptr, &window));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("VCard (17.03.10 19:36)"));
    EXPECT_EQ(dialog.textControl()->toPlainText(), QStringLiteral("  Anna Berg\nRingweg 1\n"));
    EXPECT_FALSE(dialog.textControl()->isReadOnly());
    EXPECT_EQ(dialog.copyButton()->text(), QStringLiteral("Copy To ParseField"));

    dialog.show();
    dialog.copyButton()->click();
    dialog.textControl()->setPlainText(QStringLiteral("Karl Meier "));
    dialog.copyButton()->click();
    // Only the ends are trimmed, the inner line feed stays. The second entry shows that the button
    // reads the control's current text and not the job's.
    EXPECT_EQ(window.shown, (QStringList{QStringLiteral("Anna Berg\nRingweg 1"), QStringLiteral("Karl Meier")}));
    EXPECT_TRUE(window.selected);
    EXPECT_TRUE(dialog.isVisible()); // copying leaves the dialog open

    // Blanks only hand the empty text on.
    dialog.textControl()->setPlainText(QStringLiteral(" \t\n "));
    dialog.copyButton()->click();
    ASSERT_EQ(window.shown.size(), 3);
    EXPECT_EQ(window.shown.at(2), QStringLiteral(""));
    // QString compares a null and an empty text as equal, so the line above cannot tell them apart
    // and this one must.
    EXPECT_FALSE(window.shown.at(2).isNull());

    // A job without a main window behind it copies nowhere and does not fail.
    ExportDataDialog orphan(nullptr, jobWith(nullptr));
    // Calls the handler with the button's id directly, so this dialog need not be shown.
    EXPECT_NO_THROW(orphan.buttonPressed(ExportDataDialog::kCopyId));
}

} // namespace
