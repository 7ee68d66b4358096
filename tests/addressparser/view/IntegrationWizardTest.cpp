/*
 * Runs the integration wizard in its real dialog over a fake host and a fake registry, and checks
 * page order, button states, questions and what is saved. A WizardRun builds store, registry,
 * host, wizard and dialog and shows the introduction; the tests then click the buttons and read
 * the current page. Target settings go into the store the pages share, while the host records
 * saves, refreshes and help requests. Message boxes are answered by a ScopedDialogAnswers, which
 * must exist before the click that raises the question.
 */
#include "FakeApplicationQuery.h"
#include "TestSupport.h"

#include "addressparser/preferences/PreferencePages.h"
#include "addressparser/preferences/PreferencePageFactory.h"
#include "addressparser/preferences/VCardPreferencePage.h"
#include "addressparser/view/ApplicationIntegrationWizard.h"
#include "addressparser/view/ApplicationIntegrationWizardDialog.h"
#include "addressparser/view/ApplicationSelectionPage.h"
#include "addressparser/view/ApplicationSettingsPage.h"
#include "addressparser/view/DefaultIntegrationWizard.h"
#include "addressparser/view/IntegrationWizardHost.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <functional>

namespace {

// Stands in for the application around the wizard and records its calls. Store and registry are
// borrowed pointers and must outlive it.
class FakeHost : public IntegrationWizardHost {
public:
    FakeHost(PreferenceStore* store, ApplicationQuery* registry) : m_store(store), m_registry(registry) {}
    PreferenceStore* getPreferenceStore() override { return m_store; }
    ApplicationQuery* getExportRegistry() override { return m_registry; }
    // Writes nothing and reports success, so tests can count how often a save was asked for.
    bool savePreferenceStore() override
    {
        ++saves;
        return true;
    }
    // A null name is recorded as "<null>", which keeps a refresh without a target apart from one
    // with an empty name.
    void refreshSettings(const QString& name) override { refreshed << (name.isNull() ? QStringLiteral("<null>") : name); }
    void openHelpPage(const QString& page) override { help << page; }
    int saves = 0;
    QStringList refreshed;
    QStringList help;

private:
    PreferenceStore* m_store;
    ApplicationQuery* m_registry;
};

// A running wizard over a registry of the given targets.
struct WizardRun {
    explicit WizardRun(const QList<ApplicationDescriptor>& targets, const std::function<void(PreferenceStore&)>& prepare = {})
        : registry(targets, &store), host(&store, &registry), wizard(&host), dialog(nullptr, &wizard)
    {
        if (prepare)
            prepare(store);
        // The page classes are registered and the caller's settings are in place before
        // addPages(), so the pages are made with both available.
        PreferencePages::registerAll();
        wizard.addPages();
        dialog.create();
        dialog.show();
    }
    // Gives a null string when the dialog has no current page, so a comparison fails instead of
    // crashing.
    QString current() const { return dialog.getCurrentPage() ? dialog.getCurrentPage()->getName() : QString(); }
    QStringList steps() const
    {
        QStringList out;
        for (QLabel* label : dialog.getCurrentPage()->stepLabels())
            out << label->text();
        return out;
    }
    // The order of these members matters: each one takes the address of members declared before
    // it, and destruction runs the other way, so the dialog goes first and the store last.
    PreferenceStore store;
    FakeApplicationQuery registry;
    FakeHost host;
    DefaultIntegrationWizard wizard;
    ApplicationIntegrationWizardDialog dialog;
};

// These are the names pages return from getName(), not the titles or button texts shown to the
// user.
const QString kIntro = QStringLiteral("ApplicationIntegrationWizard_Introduction");
const QString kSelection = QStringLiteral("ApplicationIntegrationWizard_Application_Selection");
const QString kSettings = QStringLiteral("ApplicationIntegrationWizard_Application");
const QString kFinish = QStringLiteral("Finish");

ApplicationDescriptor vcard()
{
    return FakeApplicationQuery::target(QStringLiteral("VCard"));
}

ApplicationDescriptor outlook()
{
    return FakeApplicationQuery::target(QStringLiteral("Outlook"));
}

TEST(IntegrationWizardTest, PageFlowForNoneOneAndTwoTargets)
{
    struct Case {
        QList<ApplicationDescriptor> targets;
        // Counted from the step labels on the introduction page.
        int steps;
        QStringList route; // pages reached by Next from the introduction
        bool nextOnFinish;
    };
    const QList<Case> cases{
        {{}, 2, {kIntro, kFinish}, false},
        {{vcard()}, 3, {kIntro, kSettings, kFinish}, false},
        // The first entry ("VCard") has a page that is valid from the start.
        {{FakeApplicationQuery::target(QStringLiteral("Word"), QStringLiteral("VCardPreferencePage")), vcard()},
         3,
         {kIntro, kSelection, kSettings, kFinish, kSelection},
         true},
    };
    for (const Case& c : cases) {
        WizardRun run(c.targets);
        EXPECT_EQ(run.steps().size(), c.steps);
        // Steps are numbered from 1, and the label of the step being shown is bold.
        EXPECT_TRUE(run.steps().front().startsWith(QStringLiteral("1. ")));
        EXPECT_TRUE(run.dialog.getCurrentPage()->stepLabels().front()->font().bold());
        QStringList route{run.current()};
        // Starts at 1 because route[0] is the introduction, which is already showing. With two
        // targets Next on the finish page leads back to the selection, so that name appears twice
        // in the route.
        for (int i = 1; i < c.route.size(); ++i) {
            ASSERT_TRUE(run.dialog.nextButton()->isEnabled()) << run.current().toStdString();
            run.dialog.nextButton()->click();
            route << run.current();
        }
        EXPECT_EQ(route, c.route);
        if (!c.nextOnFinish)
            EXPECT_FALSE(run.dialog.nextButton()->isEnabled());
        // Back retraces the pages shown before.
        run.dialog.backButton()->click();
        // The page before the last one on the route. With two targets the last is the second visit
        // to the selection, so Back shows the finish page, not the introduction.
        EXPECT_EQ(run.current(), c.route[c.route.size() - 2]);
    }
}

TEST(IntegrationWizardTest, WithoutTargetsFinishAsksAndCancelOnTheQuestionKeepsTheWizard)
{
    WizardRun run({});
    {
        // The block ends the life of these answers before the Ok answers below are set up.
        ScopedDialogAnswers answers(QMessageBox::Cancel);
        run.dialog.finishButton()->click();
        // Has to be an ASSERT, as front() on an empty list of requests is undefined.
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests().front().text,
                  QStringLiteral("No exports are enabled. Do you really want to exit the wizard?"));
        EXPECT_TRUE(run.dialog.isVisible());
        EXPECT_EQ(run.host.saves, 0);
    }
    ScopedDialogAnswers answers(QMessageBox::Ok);
    run.dialog.finishButton()->click();
    EXPECT_FALSE(run.dialog.isVisible());
    // Confirming the question saves once, even though no target was enabled.
    EXPECT_EQ(run.host.saves, 1);
}

TEST(IntegrationWizardTest, OneTargetFinishFollowsTheValidityOfItsPage)
{
    WizardRun run({vcard()});
    run.store.setValue(QStringLiteral("vcard.call_program.enabled"), true);
    run.dialog.nextButton()->click();
    // Guards the static_cast below, which is valid only while the settings page is showing.
    ASSERT_EQ(run.current(), kSettings);
    auto* settings = static_cast<ApplicationSettingsPage*>(run.dialog.getCurrentPage());
    auto* page = dynamic_cast<VCardPreferencePage*>(settings->getTargetPage());
    ASSERT_NE(page, nullptr);
    // Inside the wizard the target's page hides its enable box and has no defaults button.
    EXPECT_FALSE(page->enableBox()->isVisible());
    EXPECT_EQ(page->defaultsButton(), nullptr);
    page->callBox()->setChecked(true);
    // A program call is switched on but has no program name, so the page is invalid, which blocks
    // Finish as well as Next until a name is typed.
    EXPECT_FALSE(run.dialog.finishButton()->isEnabled());
    EXPECT_FALSE(run.dialog.nextButton()->isEnabled());
    EXPECT_EQ(run.dialog.messageLabel()->text(), QStringLiteral("Please_enter_a_program_name"));
    page->programText()->setText(QStringLiteral("editor"));
    EXPECT_TRUE(run.dialog.finishButton()->isEnabled());
    // Next writes the target's settings already.
    run.dialog.nextButton()->click();
    // The target is enabled in the store as well, although its enable box is hidden and Finish was
    // not pressed.
    EXPECT_TRUE(run.store.getBoolean(QStringLiteral("app.VCard.enabled")));
    EXPECT_EQ(run.store.getString(QStringLiteral("vcard.call_program.command")), QStringLiteral("editor"));
}

TEST(IntegrationWizardTest, SelectionListsTargetsIgnoringCaseAndEachChoiceMakesAFreshPage)
{
    WizardRun run({vcard(), FakeApplicationQuery::target(QStringLiteral("alpha")), outlook()});
    run.dialog.nextButton()->click();
    auto* selection = static_cast<ApplicationSelectionPage*>(run.dialog.getCurrentPage());
    QStringList listed;
    for (int i = 0; i < selection->combo()->count(); ++i)
        listed << selection->combo()->itemText(i);
    // A comparison that respects case would put "alpha" last, since capital letters sort before
    // small ones.
    EXPECT_EQ(listed, (QStringList{"alpha", "Outlook", "VCard"}));
    EXPECT_EQ(selection->combo()->currentIndex(), 0);

    selection->combo()->setCurrentIndex(2);
    // QComboBox emits activated() only for a choice by the user, not for setCurrentIndex(), so the
    // test emits it. The activation alone moves on to the settings page, without Next.
    emit selection->combo()->activated(2);
    WizardPageBase* first = run.dialog.getCurrentPage();
    EXPECT_EQ(run.current(), kSettings);
    EXPECT_EQ(first->getTitle(), QStringLiteral("VCard"));
    run.dialog.backButton()->click();
    emit selection->combo()->activated(2);
    // Choosing the same target again builds a new page, so the pointer differs while the title
    // stays the same.
    EXPECT_NE(run.dialog.getCurrentPage(), first);
    EXPECT_EQ(run.dialog.getCurrentPage()->getTitle(), QStringLiteral("VCard"));
}

TEST(IntegrationWizardTest, TheSelectionStartsAtATargetThatCanExportHere)
{
    {
        // No Outlook program set or found: Outlook is listed first but VCard is chosen.
        WizardRun run({vcard(), outlook()});
        run.dialog.nextButton()->click();
        auto* selection = static_cast<ApplicationSelectionPage*>(run.dialog.getCurrentPage());
        EXPECT_EQ(selection->combo()->itemText(0), QStringLiteral("Outlook"));
        EXPECT_EQ(selection->combo()->currentText(), QStringLiteral("VCard"));
        // Next without an activation takes the preselected target.
        run.dialog.nextButton()->click();
        EXPECT_EQ(run.dialog.getCurrentPage()->getTitle(), QStringLiteral("VCard"));
    }
    {
        // A set program that exists makes Outlook usable, and it comes first again.
        testsupport::ScopedWorkDir dir;
        // The file stays empty, as it only has to exist at the stored path.
        QFile program(QDir::current().filePath(QStringLiteral("outlook.exe")));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.close();
        // The path goes in through prepare, so it is known before the wizard makes its pages.
        WizardRun run({vcard(), outlook()}, [&](PreferenceStore& store) {
            store.setValue(QStringLiteral("app.Outlook.path"), program.fileName());
        });
        run.dialog.nextButton()->click();
        auto* selection = static_cast<ApplicationSelectionPage*>(run.dialog.getCurrentPage());
        EXPECT_EQ(selection->combo()->currentText(), QStringLiteral("Outlook"));
    }
}

TEST(IntegrationWizardTest, AnUnknownPageClassLeavesNeitherNextNorFinish)
{
    WizardRun run({FakeApplicationQuery::target(QStringLiteral("Mystery"), QStringLiteral("NoSuchPage"))});
    run.dialog.nextButton()->click();
    ASSERT_EQ(run.current(), kSettings);
    // The settings page is still reached when the target's page class cannot be found, but only
    // Back leads away from it.
    EXPECT_FALSE(run.dialog.nextButton()->isEnabled());
    EXPECT_FALSE(run.dialog.finishButton()->isEnabled());
    EXPECT_TRUE(run.dialog.backButton()->isEnabled());
}

TEST(IntegrationWizardTest, FinishWithAnEnabledTargetSavesAndSelectsTheChosenTarget)
{
    WizardRun run({vcard(), outlook()});
    run.dialog.nextButton()->click();
    auto* selection = static_cast<ApplicationSelectionPage*>(run.dialog.getCurrentPage());
    // The list is sorted to Outlook, VCard, so index 1 is VCard although it was given first.
    selection->combo()->setCurrentIndex(1);
    emit selection->combo()->activated(1);
    // No answer is queued, because an enabled target must let Finish through without a question.
    ScopedDialogAnswers answers;
    run.dialog.finishButton()->click();
    EXPECT_EQ(answers.count(), 0);
    EXPECT_FALSE(run.dialog.isVisible());
    EXPECT_EQ(run.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(run.host.saves, 1);
    // The order counts: a refresh without a name comes first, then one that names the chosen
    // target.
    EXPECT_EQ(run.host.refreshed, (QStringList{"<null>", "VCard"}));
    EXPECT_TRUE(run.store.getBoolean(QStringLiteral("app.VCard.enabled")));
}

TEST(IntegrationWizardTest, CancelAsksOnlyWhileNoTargetIsEnabledAndNeverSaves)
{
    WizardRun run({vcard(), outlook()});
    {
        // Here Cancel answers the question whether to leave, so it keeps the wizard open.
        ScopedDialogAnswers answers(QMessageBox::Cancel);
        run.dialog.cancelButton()->click();
        EXPECT_EQ(answers.count(), 1);
        EXPECT_TRUE(run.dialog.isVisible());
    }
    // Written straight to the store after the wizard was built, so the check must read the setting
    // when the button is pressed. One enabled target is enough to skip the question.
    run.store.setValue(QStringLiteral("app.Outlook.enabled"), true);
    ScopedDialogAnswers answers;
    run.dialog.cancelButton()->click();
    EXPECT_EQ(answers.count(), 0);
    EXPECT_FALSE(run.dialog.isVisible());
    EXPECT_EQ(run.host.saves, 0);
}

TEST(IntegrationWizardTest, ActivatedListAndHelpPages)
{
    WizardRun run({vcard(), outlook()});
    EXPECT_TRUE(ApplicationIntegrationWizard::wasCreated());
    run.dialog.helpPressed();
    run.dialog.nextButton()->click();
    auto* selection = static_cast<ApplicationSelectionPage*>(run.dialog.getCurrentPage());
    EXPECT_EQ(selection->activatedLabel()->text(), QString(""));
    run.store.setValue(QStringLiteral("app.VCard.enabled"), true);
    // Called for its side effect: it brings the label of enabled targets up to date with the
    // store. The result is not needed.
    selection->isPageComplete();
    EXPECT_EQ(selection->activatedLabel()->text(), QStringLiteral("VCard"));
    run.dialog.helpPressed();
    // One entry for each press: the introduction asks for the first page, the selection for the
    // second.
    EXPECT_EQ(run.host.help, (QStringList{"desc.htm", "pref_applications.htm"}));
}

} // namespace
