#include "addressparser/IMainWindow.h"
#include "addressparser/export/ExportDataDialog.h"
#include "addressparser/export/ExportErrorDialog.h"
#include "util/ExportException.h"
#include "util/KvException.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/MainWindowInterface.h"
#include "viewutils/ProgressThreadRunner.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The main window as the data dialog reaches it: it records the texts it is
// asked to show and parse.
class RecordingWindow : public IMainWindow, public MainWindowInterface {
public:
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
        selected = selectInputTab;
    }
    void openPreferences(const QString&, bool) override {}
    void openStartPage(const QString&) override {}

    QStringList shown;
    bool selected = false;
};

std::shared_ptr<ProgressThreadRunner> jobWith(std::shared_ptr<const KvException> failure, MainWindowInterface* window = nullptr)
{
    auto job = std::make_shared<ProgressThreadRunner>(window, nullptr, QStringLiteral("VCard (17.03.10 19:36)"),
                                                      QStringLiteral("  Anna Berg\nRingweg 1\n"));
    if (failure)
        job->setFailure(std::move(failure));
    return job;
}

TEST(ExportErrorDialogTest, ShowsTheCauseChainOrThatThereIsNoError)
{
    {
        ScopedDialogAnswers answers;
        ExportErrorDialog::run(nullptr, jobWith(nullptr));
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests().at(0).title, QStringLiteral("Export Error"));
        EXPECT_EQ(answers.requests().at(0).text, QStringLiteral("Export has no errors."));
    }
    ScopedDialogAnswers answers;
    ExportErrorDialog::run(nullptr, jobWith(std::make_shared<ExportException>(
                                        QStringLiteral("Cannot write card"), std::make_shared<IOException>(QStringLiteral("disk full")))));
    ASSERT_EQ(answers.count(), 1);
    const DialogRequest shown = answers.requests().at(0);
    EXPECT_EQ(shown.title, QStringLiteral("Error"));
    EXPECT_EQ(shown.text, QStringLiteral("Export Error\n\nReason:\nCannot write card"));
    EXPECT_EQ(shown.details, QStringLiteral("Cannot write card\nIOException:disk full"));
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
    EXPECT_EQ(window.shown, (QStringList{QStringLiteral("Anna Berg\nRingweg 1"), QStringLiteral("Karl Meier")}));
    EXPECT_TRUE(window.selected);
    EXPECT_TRUE(dialog.isVisible()); // copying leaves the dialog open

    // A job without a main window behind it copies nowhere and does not fail.
    ExportDataDialog orphan(nullptr, jobWith(nullptr));
    EXPECT_NO_THROW(orphan.buttonPressed(ExportDataDialog::kCopyId));
}

} // namespace
