#include "addressparser/export/ApplicationEnableAdapter.h"
#include "addressparser/preferences/ApplicationEnablePreferencePage.h"
#include "addressparser/preferences/ApplicationPathPreferencePage.h"
#include "addressparser/preferences/ApplicationsPreferencePage.h"
#include "addressparser/preferences/OutlookPreferencePage.h"
#include "addressparser/preferences/PreferenceHelp.h"
#include "addressparser/preferences/PreferencePageFactory.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "addressparser/preferences/VCardPreferencePage.h"
#include "platform/Platform.h"
#include "platform/RecordingEnvironment.h"
#include "platform/RecordingRegistryReader.h"
#include "platform/RegistryReader.h"
#include "TestSupport.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

class TestPathPage : public ApplicationPathPreferencePage {
public:
    explicit TestPathPage(bool alwaysEnabled = false)
    {
        setApplicationName(QStringLiteral("tool.bin"));
        if (alwaysEnabled)
            setAlwaysEnabled();
    }
    QString getApplicationId() const override { return QStringLiteral("Tool"); }
    QString getDefaultPath() override { return QStringLiteral("/opt/tool/tool.bin"); }
};

class PageTest : public ::testing::Test {
protected:
    template <typename Page>
    Page* build(std::unique_ptr<Page> made)
    {
        made->setPreferenceStore(&store);
        made->createControl(&host);
        host.show();
        Page* raw = made.get();
        page = std::move(made);
        return raw;
    }
    QWidget* focused() const { return host.focusWidget(); }

    PreferenceStore store;
    QWidget host;
    std::unique_ptr<PreferencePage> page;
};

TEST_F(PageTest, PathPageWithTheBoxOnRefusesABlankPath)
{
    store.setValue(QStringLiteral("app.Tool.enabled"), true);
    store.setValue(QStringLiteral("app.Tool.path"), QStringLiteral("   "));
    TestPathPage* p = build(std::make_unique<TestPathPage>());
    EXPECT_EQ(p->pathText()->text(), QString(""));
    EXPECT_EQ(p->getErrorMessage(), QStringLiteral("Please enter the application path."));
    EXPECT_FALSE(p->isValid());
    EXPECT_EQ(focused(), p->pathText());
    p->pathText()->setText(QStringLiteral("  /usr/bin/tool  "));
    EXPECT_TRUE(p->isValid());
    EXPECT_TRUE(p->getErrorMessage().isEmpty());
}

TEST_F(PageTest, PathPageInTheDialogKeepsOkDisabledWhileInvalid)
{
    store.setValue(QStringLiteral("app.Tool.enabled"), true);
    PreferencePageFactory::registerClass(QStringLiteral("TestPathPage"), []() { return std::make_unique<TestPathPage>(); });
    auto manager = std::make_unique<PreferenceManager>();
    manager->addToRoot(std::make_unique<PreferenceNode>(QStringLiteral("tool"), QStringLiteral("Tool"), QStringLiteral("TestPathPage")));
    PreferenceDialogBase::setLastSelectedNode(QString());
    PreferencesDialog dialog(nullptr, std::move(manager), nullptr);
    dialog.setPreferenceStore(&store);
    dialog.createWindow();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.messageLabel()->text(), QStringLiteral("Please enter the application path."));
}

TEST_F(PageTest, PathPageWithTheBoxOffIsValidAndStoresTheTrimmedPathAndFalse)
{
    store.setValue(QStringLiteral("app.Tool.enabled"), true);
    TestPathPage* p = build(std::make_unique<TestPathPage>());
    p->enableBox()->setChecked(false);
    EXPECT_FALSE(p->pathText()->isEnabled());
    EXPECT_FALSE(p->browseButton()->isEnabled());
    EXPECT_TRUE(p->isValid());
    EXPECT_TRUE(p->getErrorMessage().isEmpty());
    p->pathText()->setText(QStringLiteral(" \t/usr/bin/tool \n"));
    EXPECT_TRUE(p->performOk());
    EXPECT_EQ(store.getString(QStringLiteral("app.Tool.path")), QStringLiteral("/usr/bin/tool"));
    EXPECT_FALSE(store.getBoolean(QStringLiteral("app.Tool.enabled")));
}

TEST_F(PageTest, AlwaysEnabledPathPageHidesTheBoxInPlaceAndStoresTrue)
{
    store.setValue(QStringLiteral("app.Tool.path"), QStringLiteral("/usr/bin/tool"));
    TestPathPage* p = build(std::make_unique<TestPathPage>(true));
    EXPECT_FALSE(p->enableBox()->isVisible());
    EXPECT_TRUE(p->enableBox()->sizePolicy().retainSizeWhenHidden());
    EXPECT_TRUE(p->enableBox()->isChecked());
    EXPECT_EQ(p->defaultsButton(), nullptr);
    EXPECT_EQ(p->applyButton(), nullptr);
    EXPECT_TRUE(p->performOk());
    EXPECT_TRUE(store.getBoolean(QStringLiteral("app.Tool.enabled")));
}

TEST_F(PageTest, PathPageDefaultsTouchOnlyTheControls)
{
    store.setValue(QStringLiteral("app.Tool.enabled"), true);
    store.setValue(QStringLiteral("app.Tool.path"), QStringLiteral("/usr/bin/tool"));
    TestPathPage* p = build(std::make_unique<TestPathPage>());
    ASSERT_NE(p->defaultsButton(), nullptr);
    p->defaultsButton()->click();
    EXPECT_FALSE(p->enableBox()->isChecked());
    EXPECT_EQ(p->pathText()->text(), QStringLiteral("/opt/tool/tool.bin"));
    EXPECT_TRUE(store.getBoolean(QStringLiteral("app.Tool.enabled")));
    EXPECT_EQ(store.getString(QStringLiteral("app.Tool.path")), QStringLiteral("/usr/bin/tool"));
}

TEST_F(PageTest, PathPageSearch)
{
    QStringList searched;
    QString answer;
    ApplicationPathPreferencePage::setFileSearch([&](const QStringList& excluded, const QString& name, QWidget*) {
        EXPECT_TRUE(excluded.isEmpty());
        searched << name;
        return answer;
    });
    store.setValue(QStringLiteral("app.Tool.enabled"), true);
    store.setValue(QStringLiteral("app.Tool.path"), QStringLiteral("/old/tool"));
    TestPathPage* p = build(std::make_unique<TestPathPage>());
    {
        ScopedDialogAnswers answers;
        p->nameText()->setText(QStringLiteral("   "));
        p->searchButton()->click();
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests().front().title, QStringLiteral("Applicationname missing"));
        EXPECT_TRUE(searched.isEmpty());
        EXPECT_EQ(p->pathText()->text(), QStringLiteral("/old/tool"));
    }
    p->nameText()->setText(QStringLiteral(" tool.bin "));
    answer = QString(); // nothing found, or the choice cancelled
    p->searchButton()->click();
    EXPECT_EQ(p->pathText()->text(), QStringLiteral("/old/tool"));
    answer = QStringLiteral("/found/tool.bin");
    p->searchButton()->click();
    EXPECT_EQ(p->pathText()->text(), QStringLiteral("/found/tool.bin"));
    EXPECT_EQ(searched, (QStringList{"tool.bin", "tool.bin"}));
    ApplicationPathPreferencePage::setFileSearch(nullptr);
}

// The Outlook search over a faked registry that names an existing folder.
class OutlookPageTest : public PageTest {
protected:
    void SetUp() override
    {
        QFile program(dir.filePath(QStringLiteral("outlook.exe")));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.close();
        registry = std::make_shared<RecordingRegistryReader>();
        const QString office = QStringLiteral("SOFTWARE\\Microsoft\\Office");
        registry->addKey(RegistryReader::HKEY_LOCAL_MACHINE, office + QStringLiteral("\\12.0"));
        registry->setValue(RegistryReader::HKEY_LOCAL_MACHINE, office + QStringLiteral("\\12.0\\Outlook\\InstallRoot"),
                           QStringLiteral("Path"), dir.path() + QStringLiteral("/"));
        previous = Platform::registryReader();
        Platform::setRegistryReader(registry);
    }
    void TearDown() override { Platform::setRegistryReader(previous); }
    int pathReads() const
    {
        int n = 0;
        for (const QString& q : registry->queries())
            n += q.contains(QStringLiteral("InstallRoot"), Qt::CaseInsensitive) ? 1 : 0;
        return n;
    }
    testsupport::ScopedWorkDir dir;
    std::shared_ptr<RecordingRegistryReader> registry;
    std::shared_ptr<RegistryReader> previous;
};

TEST_F(OutlookPageTest, ABlankStoredPathIsFilledFromTheSearch)
{
    store.setValue(QStringLiteral("app.Outlook.path"), QStringLiteral("   "));
    OutlookPreferencePage* p = build(std::make_unique<OutlookPreferencePage>());
    EXPECT_TRUE(p->nameText()->isReadOnly());
    EXPECT_EQ(p->nameText()->text(), QStringLiteral("outlook.exe"));
    EXPECT_EQ(p->pathText()->text(), dir.path() + QStringLiteral("/outlook.exe"));
    EXPECT_EQ(store.getString(QStringLiteral("app.Outlook.path")), QStringLiteral("   ")); // stored only by OK
    EXPECT_TRUE(p->getControl()->findChild<QLabel*>(QStringLiteral("outlookDescription"))->text().contains(QStringLiteral("Outlook")));
}

TEST_F(OutlookPageTest, AStoredPathRunsNoSearch)
{
    store.setValue(QStringLiteral("app.Outlook.path"), QStringLiteral("/mine/outlook.exe"));
    OutlookPreferencePage* p = build(std::make_unique<OutlookPreferencePage>());
    EXPECT_EQ(p->pathText()->text(), QStringLiteral("/mine/outlook.exe"));
    EXPECT_EQ(pathReads(), 0);
}

TEST_F(PageTest, ExportPageFreshStoreAndOk)
{
    int refreshes = 0;
    ExportPreferencePage::setSettingsRefresh([&refreshes]() { ++refreshes; });
    ApplicationsPreferencePage* p = build(std::make_unique<ApplicationsPreferencePage>());
    EXPECT_TRUE(p->successBox()->isChecked());
    EXPECT_TRUE(p->canceledBox()->isChecked());
    EXPECT_FALSE(p->immediateBox()->isChecked());
    EXPECT_FALSE(p->minimizeAfterStartBox()->isChecked());
    EXPECT_FALSE(p->minimizeAfterExportBox()->isVisible());
    EXPECT_TRUE(p->performOk());
    for (const char* key : {"hide_export_success_dialog", "hide_export_canceled_dialog", "export.immediately",
                            "export.minimize_application_after_start", "export.minimize_application_after_export"})
        EXPECT_FALSE(store.getBoolean(QString::fromLatin1(key))) << key;
    EXPECT_EQ(refreshes, 1);
    p->successBox()->setChecked(false);
    p->performOk();
    EXPECT_TRUE(store.getBoolean(QStringLiteral("hide_export_success_dialog")));
    ExportPreferencePage::setSettingsRefresh(nullptr);
}

TEST_F(PageTest, ExportPageKeepsTheHiddenValueAndDefaultsWriteNothing)
{
    store.setValue(QStringLiteral("export.minimize_application_after_export"), true);
    store.setValue(QStringLiteral("hide_export_canceled_dialog"), true);
    store.setValue(QStringLiteral("export.immediately"), true);
    ApplicationsPreferencePage* p = build(std::make_unique<ApplicationsPreferencePage>());
    EXPECT_FALSE(p->canceledBox()->isChecked());
    p->defaultsButton()->click();
    EXPECT_TRUE(p->canceledBox()->isChecked());
    EXPECT_FALSE(p->immediateBox()->isChecked());
    // Defaults followed by Cancel: nothing reached the store.
    EXPECT_TRUE(store.getBoolean(QStringLiteral("hide_export_canceled_dialog")));
    EXPECT_TRUE(store.getBoolean(QStringLiteral("export.immediately")));
    EXPECT_TRUE(store.getBoolean(QStringLiteral("export.minimize_application_after_export")));
    page.reset();
    store.setValue(QStringLiteral("export.minimize_application_after_export"), true);
    ApplicationsPreferencePage* again = build(std::make_unique<ApplicationsPreferencePage>());
    again->performOk();
    EXPECT_TRUE(store.getBoolean(QStringLiteral("export.minimize_application_after_export")));
}

TEST_F(PageTest, ApplicationsPageHelpIsTheIntroduction)
{
    QStringList opened;
    PreferenceHelp::setOpener([&opened](const QString& name) { opened << name; });
    ApplicationsPreferencePage p;
    p.performHelp();
    OutlookPreferencePage().performHelp();
    VCardPreferencePage().performHelp();
    PreferenceHelp::setOpener(nullptr);
    EXPECT_EQ(opened, (QStringList{"intro.htm", "pref_outlook.htm", "pref_vcard.htm"}));
}

class VCardPageTest : public PageTest {
protected:
    void SetUp() override
    {
        previous = Platform::environment();
        Platform::setEnvironment(std::make_shared<RecordingEnvironment>(dir.path(), QStringLiteral("/tmp/cards")));
        store.setValue(QStringLiteral("app.VCard.enabled"), true);
    }
    void TearDown() override { Platform::setEnvironment(previous); }
    testsupport::ScopedWorkDir dir;
    std::shared_ptr<PlatformEnvironment> previous;
};

TEST_F(VCardPageTest, CallOnWithoutProgramIsRefused)
{
    store.setValue(QStringLiteral("vcard.call_program.enabled"), true);
    store.setValue(QStringLiteral("vcard.call_program.name"), QStringLiteral("  "));
    VCardPreferencePage* p = build(std::make_unique<VCardPreferencePage>());
    EXPECT_EQ(p->getErrorMessage(), QStringLiteral("Please_enter_a_program_name"));
    EXPECT_FALSE(p->isValid());
    EXPECT_EQ(focused(), p->programText());
    p->callBox()->setChecked(false);
    EXPECT_TRUE(p->isValid());
    EXPECT_TRUE(p->getErrorMessage().isEmpty());
    EXPECT_FALSE(p->programText()->isEnabled());
    p->enableBox()->setChecked(false);
    EXPECT_FALSE(p->callBox()->isEnabled());
    EXPECT_FALSE(p->hintBox()->isEnabled());
}

TEST_F(VCardPageTest, CommandPreviewAndStoredKeys)
{
    struct Case {
        QString program;
        QString parameter;
        QString command;
        QString preview;
    };
    const QList<Case> cases{
        {QStringLiteral(" editor.exe "), QStringLiteral(" -n "), QStringLiteral("editor.exe -n"),
         QStringLiteral("Call: editor.exe -n /tmp/cards/karvex-cards-") + QString::number(::getuid()) + QStringLiteral("/contact<n>.vcf")},
        {QStringLiteral("editor.exe"), QString(""), QStringLiteral("editor.exe"),
         QStringLiteral("Call: editor.exe  /tmp/cards/karvex-cards-") + QString::number(::getuid()) + QStringLiteral("/contact<n>.vcf")},
        {QString(""), QStringLiteral("-n"), QString(""), QStringLiteral("Call: ")},
    };
    VCardPreferencePage* p = build(std::make_unique<VCardPreferencePage>());
    for (const Case& c : cases) {
        p->programText()->setText(c.program);
        p->parameterText()->setText(c.parameter);
        EXPECT_EQ(p->previewLabel()->text(), c.preview);
        EXPECT_TRUE(p->performOk());
        EXPECT_EQ(store.getString(QStringLiteral("vcard.call_program.command")), c.command);
        EXPECT_EQ(store.getString(QStringLiteral("vcard.call_program.name")), JavaString::trim(c.program));
        EXPECT_EQ(store.getString(QStringLiteral("vcard.call_program.parameter")), JavaString::trim(c.parameter));
        EXPECT_TRUE(store.getBoolean(QStringLiteral("app.VCard.enabled")));
    }
    // With a runtime folder the card goes there, and the preview says so.
    auto environment = std::make_shared<RecordingEnvironment>(dir.path(), QStringLiteral("/tmp/cards"));
    environment->setRuntimeDirectory(QStringLiteral("/run/user/1000"));
    Platform::setEnvironment(environment);
    p->programText()->setText(QStringLiteral("editor.exe"));
    p->parameterText()->setText(QString(""));
    EXPECT_EQ(p->previewLabel()->text(), QStringLiteral("Call: editor.exe  /run/user/1000/karvex-cards/contact<n>.vcf"));
}

TEST_F(VCardPageTest, DefaultsClearTheControlsOnly)
{
    store.setValue(QStringLiteral("vcard.call_program.enabled"), true);
    store.setValue(QStringLiteral("vcard.call_program.name"), QStringLiteral(" editor.exe "));
    VCardPreferencePage* p = build(std::make_unique<VCardPreferencePage>());
    EXPECT_EQ(p->programText()->text(), QStringLiteral("editor.exe"));
    p->defaultsButton()->click();
    EXPECT_FALSE(p->enableBox()->isChecked());
    EXPECT_FALSE(p->callBox()->isChecked());
    EXPECT_EQ(p->previewLabel()->text(), QStringLiteral("Call: "));
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(store.getString(QStringLiteral("vcard.call_program.name")), QStringLiteral(" editor.exe "));
}

TEST_F(VCardPageTest, AlwaysEnabledPageHidesTheBox)
{
    store.setValue(QStringLiteral("app.VCard.enabled"), false);
    auto made = std::make_unique<VCardPreferencePage>();
    made->setAlwaysEnabled();
    VCardPreferencePage* p = build(std::move(made));
    EXPECT_TRUE(p->enableBox()->isChecked());
    EXPECT_FALSE(p->enableBox()->isVisible());
    EXPECT_EQ(p->defaultsButton(), nullptr);
    EXPECT_TRUE(p->callBox()->isEnabled());
}

class ToolEnablePage : public ApplicationEnablePreferencePage {
public:
    QString getApplicationId() const override { return QStringLiteral("Tool"); }
};

TEST_F(PageTest, EnablePageFollowsItsBoxAndWritesOnOkOnly)
{
    store.setValue(QStringLiteral("app.Tool.enabled"), true);
    ToolEnablePage* p = build(std::make_unique<ToolEnablePage>());
    EXPECT_TRUE(p->enableBox()->isChecked());
    p->enableBox()->setChecked(false);
    EXPECT_FALSE(p->adapter()->isEnabled());
    EXPECT_TRUE(store.getBoolean(QStringLiteral("app.Tool.enabled")));
    p->applyButton()->click(); // Apply: this page's OK alone
    EXPECT_FALSE(store.getBoolean(QStringLiteral("app.Tool.enabled")));
    p->enableBox()->setChecked(true);
    p->performDefaults();
    EXPECT_FALSE(p->enableBox()->isChecked());
    EXPECT_FALSE(p->adapter()->isEnabled());
}

} // namespace
