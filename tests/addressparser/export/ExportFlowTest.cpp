/*
 * Takes contact exports through the whole chain: a target is registered, offered by the selector,
 * run as a job by the ProgressThreadManager, and ends in a notice or an error dialog. Host plays
 * the application, and its TestRegistry supplies fake targets and settings where a test asks for
 * them. ScopedDialogAnswers catches dialogs in most tests and has to be in place before the export
 * starts; the test then waits for the job and, separately, for its notice. Further tests check
 * card file names, the search for Outlook and the clean-up of card files.
 */
#include "addressparser/export/ApplicationRegistry.h"
#include "addressparser/export/ExportApplicationHost.h"
#include "addressparser/export/ExportCancelExceptions.h"
#include "addressparser/export/ExportResultNotice.h"
#include "addressparser/export/ExportSelector.h"
#include "addressparser/export/ExportSettingsContribution.h"
#include "addressparser/export/ExportSettingsTray.h"
#include "addressparser/export/ExportViewHost.h"
#include "addressparser/export/OutlookLocator.h"
#include "addressparser/export/vcard/VCardExport.h"
#include "addressparser/export/vcard/VCardTempFile.h"
#include "addressparser/model/AddressVO.h"
#include "platform/Platform.h"
#include "platform/RecordingEnvironment.h"
#include "platform/RecordingProcessLauncher.h"
#include "TestSupport.h"
#include "ModalBoxDriver.h"
#include "WaitUntil.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/MainWindowInterface.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/TextViewerShell.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>

namespace {
using testsupport::waitUntil;

// A target whose export does what the test tells it.
class ScriptedTarget : public ExportTarget {
public:
    // Run inside runExport; leaving it null makes the export succeed at once, and throwing makes
    // it fail or count as cancelled. It is static because the registry's factories create targets
    // of their own, out of the test's reach, and so it carries over between tests until SetUp
    // clears it.
    static inline std::function<void()> behaviour;
    // Shared by every instance: the factory in TestRegistry sets it just before it makes a target,
    // and that renames any target still alive. Tests that need several live names use PagedTarget.
    static inline QString name = QStringLiteral("Scripted");
    QString getId() const override { return name; }
    QString getLabel() const override { return name; }
    QString getIconName() const override { return QStringLiteral("x.gif"); }
    bool isAvailable() const override { return true; }
    QString getPreferencePageClass() const override { return QStringLiteral("Page_") + name; }
    void runExport(ProgressMonitor&) override
    {
        if (behaviour)
            behaviour();
    }
};

// A target with an id, a name and a settings page of its own choosing, so
// that several live targets can share a page.
class PagedTarget : public ExportTarget {
public:
    PagedTarget(QString id, QString name, QString page) : m_id(std::move(id)), m_name(std::move(name)), m_page(std::move(page)) {}
    QString getId() const override { return m_id; }
    QString getName() const override { return m_name; }
    QString getLabel() const override { return m_name; }
    QString getIconName() const override { return QStringLiteral("x.gif"); }
    bool isAvailable() const override { return true; }
    QString getPreferencePageClass() const override { return m_page; }
    void runExport(ProgressMonitor&) override {}

private:
    QString m_id, m_name, m_page;
};

// Settings shown in the export tray; counts what the tray does with it.
struct ContributionLog {
    // Counts over all contributions made through one registry, so a test can tell a rebuild (made
    // goes up) from content that was kept.
    int made = 0, initialised = 0, built = 0, closed = 0;
};
class RecordingContribution : public ExportSettingsContribution {
public:
    // The log is borrowed: it belongs to the registry and has to outlive each contribution that
    // counts into it.
    explicit RecordingContribution(ContributionLog* log) : m_log(log) { ++m_log->made; }
    void createContents(QWidget* parent) override
    {
        ++m_log->built;
        parent->layout()->addWidget(new QLabel(QStringLiteral("Mail settings"), parent));
    }
    bool close() override
    {
        ++m_log->closed;
        return true;
    }
    void init(ExportApplicationHost*) override { ++m_log->initialised; }

private:
    ContributionLog* m_log;
};

class TestRegistry : public DefaultApplicationRegistry {
public:
    using DefaultApplicationRegistry::DefaultApplicationRegistry;
    // Class names that the factory answers with an empty function, as if the class were not there;
    // registration then passes over them.
    QStringList missing;
    QHash<QString, QString> names; // class -> target name
    struct Paged {
        QString id, name, page;
    };
    QHash<QString, Paged> paged; // class -> target
    ContributionLog contributions; // of the class "RecordingContribution"
    ContributionFactory contributionFactory(const QString& contributionClass) const override
    {
        if (contributionClass == QLatin1String("RecordingContribution")) {
            // The override has to be const, yet the counters must change. The cast is legal
            // because the registry in Host is no const object, and the lambda captures just the
            // pointer to the log.
            ContributionLog* log = const_cast<ContributionLog*>(&contributions);
            return [log]() { return std::make_shared<RecordingContribution>(log); };
        }
        return DefaultApplicationRegistry::contributionFactory(contributionClass);
    }
    TargetFactory targetFactory(const QString& targetClass) const override
    {
        // missing is asked first, then paged, then names, and what is left goes to the base
        // registry, so a class in two tables follows the first.
        if (missing.contains(targetClass))
            return {};
        if (paged.contains(targetClass)) {
            // Copied into the lambda, so the factory goes on working after a test replaces or
            // clears the table.
            const Paged p = paged.value(targetClass);
            return [p]() -> std::shared_ptr<ExportApplication> { return std::make_shared<PagedTarget>(p.id, p.name, p.page); };
        }
        if (names.contains(targetClass)) {
            const QString n = names.value(targetClass);
            return [n]() -> std::shared_ptr<ExportApplication> {
                ScriptedTarget::name = n;
                return std::make_shared<ScriptedTarget>();
            };
        }
        return DefaultApplicationRegistry::targetFactory(targetClass);
    }
    using DefaultApplicationRegistry::registerTarget;
};

// The application the export sees: a store, the registry and a job manager.
class Host : public ExportApplicationHost, public MainWindowInterface, public ExportContactProvider {
public:
    // Members are built in the order of their declaration, not of this list: store and window come
    // before registry and manager, so the notice is installed with pointers to finished objects.
    Host() : registry(this), manager(this)
    {
        ExportHostHolder::setDefault(this);
        ExportResultNotice::install(manager, &mainWindow, &store);
    }
    ~Host() override { ExportHostHolder::setDefault(nullptr); }
    PreferenceStore* getPreferenceStore() override { return &store; }
    ApplicationQuery* getExportRegistry() override { return &registry; }
    ProgressThreadManager* getProgressManager() override { return &manager; }
    QWidget* getMainShell() override { return &mainWindow; }
    std::unique_ptr<AddressVO> readForm() override
    {
        auto record = std::make_unique<AddressVO>();
        record->setFirst_Name(QStringLiteral("John"));
        record->setLast_Name(QStringLiteral("Doe"));
        return record;
    }
    // True when no job runs any more. The notice can follow later, which is why callers wait for
    // the answers as a second step.
    bool waitForJobs() { return waitUntil([this]() { return manager.countRunningJobs() == 0; }); }

    // Destruction runs in reverse: the manager goes first, while the window and the store that its
    // notice uses are still there.
    PreferenceStore store;
    QWidget mainWindow;
    TestRegistry registry;
    ProgressThreadManager manager;
};

class ExportFlowTest : public ::testing::Test {
protected:
    // Runs after the fixture's members exist, so host is built before the recording environment is
    // installed; what it does later, inside a test, goes through the recording one.
    void SetUp() override
    {
        ScriptedTarget::behaviour = nullptr;
        environment = std::make_shared<RecordingEnvironment>(work.path(), work.path() + QStringLiteral("/"));
        Platform::setEnvironment(environment);
    }
    void TearDown() override
    {
        // These settings belong to the whole process; without the reset the next test would
        // inherit this test's launcher and file chooser, and an environment whose scratch folder
        // is gone.
        Platform::setEnvironment(nullptr);
        Platform::setProcessLauncher(nullptr);
        TextViewerShell::setSaveFileChooser({});
    }
    // Starts one export of `target` and waits for its notice.
    void runExport(const std::shared_ptr<ExportTarget>& target, ScopedDialogAnswers& answers, int expectedBoxes = 1)
    {
        // The record has a company and no person, so texts and file names made from it say Acme.
        // An ASSERT in here ends this helper only; the calling test goes on.
        auto record = std::make_shared<AddressVO>();
        record->setCompany(QStringLiteral("Acme"));
        target->setContact(record);
        target->startExport(nullptr);
        ASSERT_TRUE(host.waitForJobs());
        ASSERT_TRUE(waitUntil([&]() { return answers.count() >= expectedBoxes; }));
    }

    // "Mail A" and "Mail B" share a settings page, "Card" has its own and
    // the disabled "Off mail" too; registered in this order.
    void usePagedTargets()
    {
        host.registry.clear();
        host.registry.paged = {{"MB", {"MailB", "Mail B", "MailPage"}},
                               {"CA", {"Card", "Card", "CardPage"}},
                               {"MA", {"MailA", "Mail A", "MailPage"}},
                               {"OF", {"Off", "Off mail", "OffPage"}}};
        // Registration order (Mail B, Card, Mail A, Off mail) differs from the order by name
        // (Card, Mail A, Mail B), so a test can tell which of the two decides.
        for (const char* c : {"MB", "CA", "MA", "OF"}) {
            const TestRegistry::Paged p = host.registry.paged.value(QLatin1String(c));
            host.registry.addApplication(p.id, QLatin1String(c));
            // The preference app.Off.enabled becomes false, so Off is registered but does not
            // appear in the selector's list.
            host.store.setValue(QStringLiteral("app.") + p.id + QStringLiteral(".enabled"), p.id != QLatin1String("Off"));
        }
    }
    static QStringList items(const ExportSelector& selector)
    {
        QStringList list;
        for (int i = 0; i < selector.combo()->count(); ++i)
            list.append(selector.combo()->itemText(i));
        return list;
    }
    // What the user does: picks an item from the list.
    static void choose(ExportSelector& selector, const QString& name)
    {
        const int index = selector.combo()->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        // setCurrentIndex alone counts as a change by the program. QComboBox emits activated for
        // user input only, so it is emitted by hand, which means that one choice sends two
        // signals.
        selector.combo()->setCurrentIndex(index);
        emit selector.combo()->activated(index);
    }

    testsupport::ScopedWorkDir work;
    std::shared_ptr<RecordingEnvironment> environment;
    Host host;
};

struct CountingListener : ExportSelectionListener {
    int heard = 0;
    void selectionChanged(ExportSelector*) override { ++heard; }
};
} // namespace

TEST_F(ExportFlowTest, RegistryKeepsOrderSkipsMissingClassesAndAnswersUnknownKeysWithNull)
{
    host.registry.missing = {QStringLiteral("OutlookExport")};
    host.registry.registerApplications();
    ASSERT_EQ(host.registry.entries().size(), 1);
    EXPECT_EQ(host.registry.entries()[0].key, QStringLiteral("VCard"));

    host.registry.missing.clear();
    // Registering again gives the full set in its fixed order; VCard from the first round does not
    // appear twice.
    host.registry.registerApplications();
    QStringList ids;
    for (const ApplicationDescriptor& d : host.registry.getDescriptors())
        ids.append(d.getId());
    EXPECT_EQ(ids, (QStringList{"Outlook", "VCard"}));
    EXPECT_EQ(host.registry.getApplication(QString()), nullptr);
    EXPECT_EQ(host.registry.getApplication(QStringLiteral("Unknown")), nullptr);
    EXPECT_TRUE(host.registry.getEnabledApplications().isEmpty());
    const QList<ApplicationDescriptor> same = host.registry.getDescriptorsWithSamePage(QStringLiteral("VCard"));
    ASSERT_EQ(same.size(), 1);
    EXPECT_EQ(same[0].getId(), QStringLiteral("VCard"));

    host.registry.addApplication(QStringLiteral("VCard"), QStringLiteral("VCardExport"));
    host.registry.removeApplication(QStringLiteral("VCard"));
    ASSERT_EQ(host.registry.entries().size(), 2);
    EXPECT_EQ(host.registry.entries()[1].key, QStringLiteral("VCard"));
}

TEST_F(ExportFlowTest, DescriptorsOrderByNameWithoutCaseAndAssertFields)
{
    const ApplicationDescriptor a(QStringLiteral("a"), QString(), QStringLiteral("outlook"), QString(), QStringLiteral("p"),
                                  QStringLiteral("c"), true);
    const ApplicationDescriptor b(QStringLiteral("b"), QString(), QStringLiteral("Outlook"), QString(), QStringLiteral("p"),
                                  QStringLiteral("c"), true);
    EXPECT_EQ(a.compareTo(b), 0);
    const ApplicationDescriptor shorter(QStringLiteral("c"), QString(), QStringLiteral("Out"), QString(),
                                        QStringLiteral("p"), QStringLiteral("c"), true);
    EXPECT_LT(shorter.compareTo(a), 0);
    try {
        // The third argument is the name. FAIL is reached only if the constructor lets the null
        // through; the message tells which field was refused.
        ApplicationDescriptor(QStringLiteral("x"), QString(), QString(), QString(), QStringLiteral("p"),
                              QStringLiteral("c"), true);
        FAIL() << "a descriptor without name was made";
    } catch (const KvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Assertion failed: Value of name is null."));
    }
    EXPECT_EQ(ExportException(QString()).message(), QStringLiteral("Error (1103)"));
}

TEST_F(ExportFlowTest, SelectorSortsNamesAndRestoresIndexWithinRange)
{
    host.registry.clear();
    host.registry.names = {{"W", "Word"}, {"V", "vcard"}, {"O", "Outlook"}};
    // Registered as vcard, Outlook, Word. Sorting by character code would give Outlook, Word,
    // vcard; without regard to case vcard comes before Word.
    for (const QString& c : {QStringLiteral("V"), QStringLiteral("O"), QStringLiteral("W")}) {
        host.registry.addApplication(host.registry.names.value(c), c);
        host.store.setValue(QStringLiteral("app.") + host.registry.names.value(c) + QStringLiteral(".enabled"), true);
    }
    // Three items have the indexes 0 to 2, so the stored 3 is out of range and the first item is
    // taken. A selection that falls off the end during a refill is treated otherwise: with Word
    // disabled, 2 becomes 1, the last item.
    host.store.setValue(QStringLiteral("export_index"), 3);
    QWidget area;
    ExportSelector selector(&area, &host, &host.registry, &host.store);
    selector.createControl();
    QStringList items;
    for (int i = 0; i < selector.combo()->count(); ++i)
        items.append(selector.combo()->itemText(i));
    EXPECT_EQ(items, (QStringList{"Outlook", "vcard", "Word"}));
    EXPECT_EQ(selector.combo()->currentIndex(), 0);

    selector.combo()->setCurrentIndex(2);
    host.store.setValue(QStringLiteral("app.Word.enabled"), false);
    selector.fill();
    EXPECT_EQ(selector.combo()->currentIndex(), 1) << "an index past the end moves to the last item";
    selector.saveIndex();
    EXPECT_EQ(host.store.getInt(QStringLiteral("export_index")), 1);
}

TEST_F(ExportFlowTest, SelectionMovesWithinASettingsPageOrToANamedTarget)
{
    usePagedTargets();
    QWidget area;
    ExportSelector selector(&area, &host, &host.registry, &host.store);
    selector.createControl();
    ASSERT_EQ(items(selector), (QStringList{"Card", "Mail A", "Mail B"}));
    ASSERT_EQ(selector.combo()->currentText(), QStringLiteral("Card"));
    CountingListener listener;
    selector.addListener(&listener);

    // The steps share one selector and build on each other: each starts from the selection the one
    // before left, and heard is a running total, so a step cannot be moved or dropped alone.
    struct Step {
        const char* what;
        std::function<void()> act;
        QString selected; // null: nothing selected
        int heard;        // listener calls so far
    } steps[] = {
        {"blank ids change nothing",
         [&] {
             for (const QString& blank : {QString(), QStringLiteral(""), QStringLiteral("  ")})
                 selector.selectSamePage(blank);
         },
         QStringLiteral("Card"), 0},
        {"another page: its first target in registration order that is listed",
         [&] { selector.selectSamePage(QStringLiteral("MailA")); }, QStringLiteral("Mail B"), 1},
        {"the selected target already shares the page: nothing moves",
         [&] { selector.selectSamePage(QStringLiteral("MailA")); }, QStringLiteral("Mail B"), 1},
        {"a page none of whose targets is listed: the selection is given up",
         [&] { selector.selectSamePage(QStringLiteral("Off")); }, QString(), 1},
        {"a refill with a target id: the first item, then that target's page",
         [&] { selector.fill(QStringLiteral("MailA")); }, QStringLiteral("Mail B"), 3},
        {"a named target", [&] { selector.selectTarget(QStringLiteral("Card")); }, QStringLiteral("Card"), 4},
        {"disabled or unknown targets are not selected and nobody is told",
         [&] {
             for (const QString& id : {QStringLiteral("Off"), QStringLiteral("Unknown"), QString()})
                 selector.selectTarget(id);
         },
         QStringLiteral("Card"), 4},
    };
    // For selectSamePage the id MailA stands for its page, not for the target: MailB was
    // registered first on MailPage, hence Mail B is selected. The refill tells the listener twice,
    // once for Card, the first item, and once for Mail B, which takes the total from 1 to 3.
    // Giving the selection up for Off tells nobody.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const std::optional<ApplicationDescriptor> selected = selector.getSelected();
        EXPECT_EQ(selected ? selected->getName() : QString(), step.selected);
        EXPECT_EQ(listener.heard, step.heard);
    }
    // The listener is declared after the selector and dies before it, so it has to be taken off
    // while both exist.
    selector.removeListener(&listener);
}

TEST_F(ExportFlowTest, OpenTrayIsRebuiltOnceForEverySelectionChangeUntilItCloses)
{
    usePagedTargets();
    // Mail A alone gets a settings class; Mail B shares its page but has none, so the tray shows
    // the plain text for it.
    host.registry.addNamedClass(QStringLiteral("MailA"), QStringLiteral("RecordingContribution"));
    const ContributionLog& made = host.registry.contributions;
    QWidget area;
    ExportSelector selector(&area, &host, &host.registry, &host.store);
    selector.createControl();
    ExportSettingsTray tray;
    tray.setApplication(&host);
    tray.setSelector(&selector);
    QWidget side;
    tray.createContents(&side);
    // Asks the tray for its content on each call, because every rebuild puts a new widget there.
    auto shown = [&]() {
        QStringList texts;
        for (QLabel* label : tray.content()->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    };
    EXPECT_EQ(shown(), QStringList{"No Export Settings available"}); // "Card" has no settings

    // A QPointer turns null when its widget is deleted. It is read straight after the choice, with
    // no events processed by the test in between, so the old content must go at once.
    QPointer<QWidget> before = tray.content();
    choose(selector, QStringLiteral("Mail A"));
    EXPECT_TRUE(before.isNull()) << "the old content stays";
    EXPECT_EQ(shown(), QStringList{"Mail settings"});
    // choose() sends both a change of index and an activation, yet a single contribution is made,
    // initialised and built.
    EXPECT_EQ(made.made, 1);
    EXPECT_EQ(made.initialised, 1);
    EXPECT_EQ(made.built, 1);

    before = tray.content();
    choose(selector, QStringLiteral("Mail B"));
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(made.closed, 1) << "the settings shown before are closed";
    EXPECT_EQ(shown(), QStringList{"No Export Settings available"});

    choose(selector, QStringLiteral("Mail A"));
    EXPECT_EQ(made.made, 2) << "one build per change";
    EXPECT_EQ(made.built, 2);

    // A closed tray no longer follows the selector.
    EXPECT_TRUE(tray.close());
    // Closing the tray closes the settings on show but leaves the widget in place; the next choice
    // therefore leaves that widget alone and makes nothing.
    EXPECT_EQ(made.closed, 2);
    before = tray.content();
    choose(selector, QStringLiteral("Card"));
    EXPECT_FALSE(before.isNull());
    EXPECT_EQ(made.made, 2);
}

TEST_F(ExportFlowTest, SelectorWithoutTargetsIsDisabledAndSaysSo)
{
    host.registry.clear();
    QWidget area;
    ExportSelector selector(&area, &host, &host.registry, &host.store);
    selector.createControl();
    EXPECT_FALSE(selector.combo()->isEnabled());
    EXPECT_FALSE(selector.getSelected().has_value());
    ScopedDialogAnswers answers;
    selector.startExport();
    ASSERT_EQ(answers.count(), 1);
    EXPECT_TRUE(answers.requests()[0].text.contains(QStringLiteral("No export target is enabled")));
    // The refusal comes before any job is created, so there is nothing to wait for.
    EXPECT_EQ(host.manager.getJobCount(), 0);
}

TEST_F(ExportFlowTest, SuccessNoticeStoresTheDontShowAgainBox)
{
    {
        // The real box, ticked and confirmed as the user does it.
        testsupport::ModalBoxDriver user(QStringLiteral("Ok"), true);
        auto target = std::make_shared<ScriptedTarget>();
        auto record = std::make_shared<AddressVO>();
        record->setCompany(QStringLiteral("Acme"));
        target->setContact(record);
        target->startExport(nullptr);
        ASSERT_TRUE(host.waitForJobs());
        // The tick is stored once the box has been confirmed, which can be after the job's end, so
        // the test waits for the key and not for the job alone.
        ASSERT_TRUE(waitUntil([&]() { return host.store.contains(QStringLiteral("hide_export_success_dialog")); }));
        EXPECT_EQ(user.texts(), QStringList{QStringLiteral("The Contact was exported.")});
        EXPECT_TRUE(host.store.getBoolean(QStringLiteral("hide_export_success_dialog")));
    }
    {
        ScopedDialogAnswers quiet;
        auto target = std::make_shared<ScriptedTarget>();
        target->startExport(nullptr);
        ASSERT_TRUE(host.waitForJobs());
        // Gives a notice still in the event queue the chance to appear; without it a count of 0
        // would prove little.
        QCoreApplication::processEvents();
        EXPECT_EQ(quiet.count(), 0) << "a hidden notice stays hidden";
    }
    // Success and cancellation have separate preferences: with the success notice hidden the
    // cancellation one is still shown. Its box is answered unticked, so its own key is stored as
    // false.
    host.store.setValue(QStringLiteral("hide_export_success_dialog"), true);
    ScriptedTarget::behaviour = []() { throw UserCancelExportException(); };
    ScopedDialogAnswers cleared;
    runExport(std::make_shared<ScriptedTarget>(), cleared);
    EXPECT_EQ(cleared.requests()[0].text, QStringLiteral("Export was canceled."));
    EXPECT_TRUE(host.store.contains(QStringLiteral("hide_export_canceled_dialog")));
    EXPECT_FALSE(host.store.getBoolean(QStringLiteral("hide_export_canceled_dialog")));
}

TEST_F(ExportFlowTest, ErrorsShowTheErrorDialogWithTheirCause)
{
    // A cancellation by the system is reported as an error, while one by the user gets the
    // ordinary notice tested above.
    struct Case {
        std::function<void()> failure;
        QString cause;
    } cases[] = {
        {[]() { throw ExportException(QStringLiteral("disk full")); }, QStringLiteral("disk full")},
        {[]() { throw SystemCancelExportException(); }, QStringLiteral("System canceled export")},
    };
    for (const Case& c : cases) {
        ScriptedTarget::behaviour = c.failure;
        ScopedDialogAnswers answers;
        runExport(std::make_shared<ScriptedTarget>(), answers);
        const DialogRequest box = answers.requests()[0];
        EXPECT_EQ(box.kind, QStringLiteral("errorStatus"));
        EXPECT_EQ(box.title, QStringLiteral("Error"));
        EXPECT_EQ(box.text, QStringLiteral("Cannot export Contact!"));
        EXPECT_TRUE(box.details.contains(c.cause)) << box.details.toStdString();
    }
}

TEST_F(ExportFlowTest, VCardWithoutProgramShowsTheCardInAViewer)
{
    ScopedDialogAnswers answers;
    auto target = std::make_shared<VCardExport>();
    runExport(target, answers);
    TextViewerShell* viewer = nullptr;
    // The viewer is a direct child of a top-level window titled VCard; invisible windows are
    // passed over, as a closed one may still be in the list.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == QStringLiteral("VCard") && w->isVisible())
            viewer = w->findChild<TextViewerShell*>(QString(), Qt::FindDirectChildrenOnly);
    }
    ASSERT_NE(viewer, nullptr);
    const QString card = viewer->getTextWidget()->toPlainText();
    EXPECT_TRUE(card.startsWith(QStringLiteral("BEGIN:VCARD")));
    EXPECT_TRUE(card.contains(QStringLiteral("ORG;ENCODING=QUOTED-PRINTABLE:Acme;")));
    EXPECT_EQ(viewer->getFileExtension(), QStringLiteral(".vcf"));

    viewer->copyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), card);
    // The chosen name has no extension; the viewer adds .vcf itself, as the file opened below
    // shows.
    const QString chosen = work.filePath(QStringLiteral("card"));
    TextViewerShell::setSaveFileChooser([&](QWidget*, const QString& ext) {
        EXPECT_EQ(ext, QStringLiteral(".vcf"));
        return chosen;
    });
    // Save proposes the company's name (the contact has no person) and writes
    // the card with the CR LF line ends of vCard 2.1, then says where it is.
    EXPECT_EQ(viewer->saveOptions().suggestedName, QStringLiteral("Acme.vcf"));
    EXPECT_TRUE(viewer->saveToFile());
    QFile saved(chosen + QStringLiteral(".vcf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The text widget separates lines with a bare LF, so each is replaced by CR LF before the
    // comparison. The next check makes sure that no LF stands without its CR.
    EXPECT_EQ(QString::fromUtf8(bytes), QString(card).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    EXPECT_FALSE(QString::fromLatin1(bytes).remove(QStringLiteral("\r\n")).contains(QLatin1Char('\n')));
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answers.requests()[1].kind, QStringLiteral("information"));
    EXPECT_TRUE(answers.requests()[1].text.endsWith(QDir::toNativeSeparators(QFileInfo(saved).absoluteFilePath())))
        << answers.requests()[1].text.toStdString();
    QPointer<QWidget> shell = viewer->getShell();
    viewer->close();
    EXPECT_TRUE(waitUntil([&]() { return shell.isNull(); }));
    EXPECT_EQ(answers.requests()[0].text, QStringLiteral("The Contact was exported."));
}

TEST(VCardCardFileNameTest, NamedAfterThePersonElseTheCompany)
{
    struct Case {
        const char* last;
        const char* first;
        const char* company;
        const char* name;
    };
    // Last and first name are joined by a comma, and a part that is blank takes its comma with it.
    // The company serves when there is no person, and contact when there is nothing. In the sixth
    // case the leading dots and both slashes go, which leaves O'NeilSmith; in the last the names
    // are only blanks, so a:b*c? is used and becomes abc.
    const Case cases[] = {
        {"Meier", "Hans", "Acme", "Meier, Hans.vcf"},
        {"Meier", "", "Acme", "Meier.vcf"},
        {"", "Hans", "Acme", "Hans.vcf"},
        {"", "", "Acme GmbH & Co. KG", "Acme GmbH & Co. KG.vcf"},
        {"", "", "", "contact.vcf"},
        // What no file name can hold, or would hide or move the file, is left out.
        {"../O'Neil/Smith", "Ann", "", "O'NeilSmith, Ann.vcf"},
        {"   ", " ", "a:b*c?", "abc.vcf"},
    };
    for (const Case& c : cases) {
        AddressVO contact;
        contact.setField(QString::fromUtf8(c.last), QStringLiteral("AddressVO_Last_Name"));
        contact.setField(QString::fromUtf8(c.first), QStringLiteral("AddressVO_First_Name"));
        contact.setCompany(QString::fromUtf8(c.company));
        EXPECT_EQ(VCardExport::cardFileName(contact), QString::fromUtf8(c.name)) << c.last << "|" << c.first << "|" << c.company;
    }
}

TEST(VCardCardFileNameTest, SaveStartsInTheDocumentsOrHomeFolder)
{
    const QString path = TextViewerShell::proposedSavePath(QStringLiteral("Meier, Hans.vcf"));
    const QString folder = QFileInfo(path).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Either folder is right, as a system may have no documents folder, or name one that does not
    // exist.
    EXPECT_TRUE(folder == QDir::homePath() || (!documents.isEmpty() && folder == QDir(documents).absolutePath()))
        << folder.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Meier, Hans.vcf"));
}

TEST_F(ExportFlowTest, VCardProgramGetsThePathAsOneArgument)
{
    const QString record = work.filePath(QStringLiteral("args.txt"));
    // The blank in the script's name shows that the program's path is not split at blanks.
    const QString script = work.filePath(QStringLiteral("my viewer.sh"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes the number of its arguments and then each on a line of its own.
        // QString::arg replaces %1 and leaves %s to printf.
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\n").arg(record).toUtf8());
        // The owner's execute bit is needed to start the script; the end of the block closes the
        // file, so its text is written out by then.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    host.store.setValue(QStringLiteral("vcard.call_program.enabled"), true);
    host.store.setValue(QStringLiteral("vcard.call_program.name"), script);
    host.store.setValue(QStringLiteral("vcard.call_program.parameter"), QStringLiteral("--open"));
    ScopedDialogAnswers answers;
    runExport(std::make_shared<VCardExport>(), answers);
    // The job can be over before the script has written, so the wait is for a file with content.
    ASSERT_TRUE(waitUntil([&]() { return QFile::exists(record) && QFile(record).size() > 0; }));
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList got = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three lines: the count 2, the option and the path. A path split in two or joined to the
    // option would change the count.
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[0], QStringLiteral("2"));
    EXPECT_EQ(got[1], QStringLiteral("--open"));
    EXPECT_TRUE(QFileInfo(got[2]).fileName().startsWith(QStringLiteral("contact")));
    QFile card(got[2]);
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    EXPECT_TRUE(card.readAll().contains("ORG;ENCODING=QUOTED-PRINTABLE:Acme;"));
    EXPECT_EQ(card.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    // The card is still there after the job, since the started program may yet be reading it; it
    // is put down for deletion at exit instead.
    EXPECT_TRUE(environment->filesToDeleteOnExit().contains(got[2]));
    EXPECT_EQ(answers.requests()[0].text, QStringLiteral("The Contact was exported."));
}

TEST_F(ExportFlowTest, MissingVCardProgramFailsTheJobOnce)
{
    host.store.setValue(QStringLiteral("vcard.call_program.enabled"), true);
    host.store.setValue(QStringLiteral("vcard.call_program.command"), QStringLiteral("/no/such/program -x"));
    ScopedDialogAnswers answers;
    runExport(std::make_shared<VCardExport>(), answers);
    // Lets a second dialog come up, if there were one, before the count of 1 is taken.
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.requests()[0].kind, QStringLiteral("errorStatus"));
    EXPECT_TRUE(answers.requests()[0].details.contains(QStringLiteral("Error Starting Program")));
    EXPECT_TRUE(answers.requests()[0].details.contains(QStringLiteral("/no/such/program")));
}

TEST_F(ExportFlowTest, OutlookChecksPathAndContactThenStartsWithSwitch)
{
    auto launcher = std::make_shared<RecordingProcessLauncher>();
    const QString outlook = work.filePath(QStringLiteral("OUTLOOK.EXE"));
    QFile(outlook).open(QIODevice::WriteOnly);
    const QString folder = work.filePath(QStringLiteral("Office"));
    QDir().mkpath(folder);
    const QString blanks = QStringLiteral(" \t ");
    // realLauncher selects the platform's launcher for the folder case, where a true start has to
    // fail; the rest use the recording one. expected is the text searched for in the error
    // details, or empty when the export must succeed.
    struct Case {
        QString path;
        QString lastName, firstName, company;
        bool realLauncher;
        QString expected; // "" = exported
    } cases[] = {
        {QStringLiteral("   "), {}, {}, QStringLiteral("Acme"), false,
         QStringLiteral("Please set the path to outlook.exe in outlook preference page.")},
        {outlook + QStringLiteral(" "), {}, {}, QStringLiteral("Acme"), false,
         QStringLiteral("The path ") + outlook + QStringLiteral(" ")
             + QStringLiteral(" is not a valid path to outlook.exe. Please check the preferences.")},
        {outlook, blanks, blanks, blanks, false, QStringLiteral("Please fill name or company field.")},
        {outlook, {}, {}, {}, false, QStringLiteral("Please fill name or company field.")},
        // A folder exists, so it passes the path check; starting it cannot work.
        {folder, {}, {}, QStringLiteral("Acme"), true,
         QStringLiteral("Cannot export to outlook! Please check the preferences.")},
        {outlook, QStringLiteral("Doe"), {}, {}, false, QString()},
        {outlook, {}, {}, QStringLiteral("Acme"), false, QString()},
    };
    // The path is taken as typed, so one with a blank at its end is refused, and names made of
    // blanks and tabs count as unfilled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.isEmpty() ? "exported" : c.expected.toStdString());
        Platform::setProcessLauncher(c.realLauncher ? nullptr : launcher);
        host.store.setValue(QStringLiteral("app.Outlook.path"), c.path);
        // The environment and the launcher outlive the single case, so each case compares with the
        // counts at its start.
        const qsizetype cardsBefore = environment->filesToDeleteOnExit().size();
        const qsizetype startsBefore = launcher->calls().size();
        ScopedDialogAnswers answers;
        host.registry.registerApplications();
        auto target = std::dynamic_pointer_cast<ExportTarget>(host.registry.getApplication(QStringLiteral("Outlook")));
        ASSERT_TRUE(target);
        auto record = std::make_shared<AddressVO>();
        record->setLast_Name(c.lastName);
        record->setFirst_Name(c.firstName);
        record->setCompany(c.company);
        target->setContact(record);
        target->startExport(nullptr);
        ASSERT_TRUE(host.waitForJobs());
        ASSERT_TRUE(waitUntil([&]() { return answers.count() >= 1; }));
        if (c.expected.isEmpty()) {
            EXPECT_EQ(answers.requests()[0].text, QStringLiteral("The Contact was exported."));
            ASSERT_EQ(launcher->calls().size(), startsBefore + 1);
            // Outlook gets the switch and the card, as two arguments.
            const RecordingProcessLauncher::Call call = launcher->calls().last();
            EXPECT_EQ(call.program, outlook);
            ASSERT_EQ(call.arguments.size(), 2);
            EXPECT_EQ(call.arguments[0], QStringLiteral("/v"));
            const QString card = call.arguments[1];
            EXPECT_TRUE(QFileInfo(card).fileName().startsWith(QStringLiteral("contact")));
            EXPECT_TRUE(card.endsWith(QStringLiteral(".vcf")));
            QFile file(card);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            EXPECT_TRUE(text.startsWith("BEGIN:VCARD")) << text.toStdString();
            EXPECT_TRUE(text.contains(c.company.isEmpty() ? QByteArray("Doe") : QByteArray("Acme"))) << text.toStdString();
            EXPECT_TRUE(environment->filesToDeleteOnExit().contains(card));
        } else {
            EXPECT_TRUE(answers.requests()[0].details.contains(c.expected)) << answers.requests()[0].details.toStdString();
            EXPECT_EQ(launcher->calls().size(), startsBefore);
            // The folder passes the checks, so a card may have been written before the start
            // failed. The other failures are found first and must leave no card.
            if (!c.realLauncher) {
                EXPECT_EQ(environment->filesToDeleteOnExit().size(), cardsBefore) << "a card was written before the checks";
            }
        }
    }
}

TEST(OutlookLocatorTest, ReadsInstallRootFromARegistryExport)
{
    testsupport::ScopedWorkDir work;
    const QString root = work.path() + QStringLiteral("/OFFICE11/");
    QDir().mkpath(root);
    QFile(root + QStringLiteral("outlook.exe")).open(QIODevice::WriteOnly);
    auto exportOf = [](const QString& text) {
        // Registry exports are UTF-16 with the low byte first: after the mark FF FE, the letter A
        // becomes 41 00.
        QByteArray bytes("\xFF\xFE", 2);
        for (QChar c : text) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        return bytes;
    };
    const QString header = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\11.0\\Outlook\\InstallRoot]\r\n");
    const QString common = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\11.0\\Common\\InstallRoot]\r\n");
    // Backslashes are doubled in the export and once more in the C++ literal: four in the source
    // are two in the export and one in the result.
    EXPECT_EQ(OutlookLocator::installRootFromExport(exportOf(
                  QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n") + header
                  + QStringLiteral("\"Path\"=\"C:\\\\Office\\\\OFFICE11\\\\\"\r\n"))),
              QStringLiteral("C:\\Office\\OFFICE11\\"));
    // An empty path does not end the search; the next one under the Outlook key counts.
    EXPECT_EQ(OutlookLocator::installRootFromExport(
                  exportOf(header + QStringLiteral("\"Path\"=\"\"\r\n") + header + QStringLiteral("\"Path\"=\"D:\\\\O\\\\\"\r\n"))),
              QStringLiteral("D:\\O\\"));
    // The same value under Common is not taken, only the one under Outlook.
    EXPECT_TRUE(OutlookLocator::installRootFromExport(exportOf(common + QStringLiteral("\"Path\"=\"C:\\\\X\\\\\"\r\n"))).isNull());
    // Built with forward slashes, root goes in without doubling; the result is the path of the
    // file created above.
    EXPECT_EQ(OutlookLocator::outlookPathFromExport(exportOf(header + QStringLiteral("\"Path\"=\"") + root + QStringLiteral("\"\r\n"))),
              root + QStringLiteral("outlook.exe"));
    EXPECT_TRUE(OutlookLocator::findOutlookPath().isNull()) << "no registry here";
}

TEST_F(ExportFlowTest, CardsGoToTheProgramsOwnFolderAndOnlyStaleOnesThereAreRemoved)
{
    // Without a runtime folder cards go to a folder of the program's own in
    // the temporary folder, closed to everyone else.
    const QString tempCards = work.filePath(QStringLiteral("karvex-cards-") + QString::number(::getuid()));
    // The user id in the folder's name keeps users of a shared temporary folder apart.
    const QString inTemp = VCardTempFile::write("BEGIN:VCARD");
    EXPECT_EQ(QFileInfo(inTemp).absolutePath(), QFileInfo(tempCards).canonicalFilePath());
    // In Qt's permission flags the group has 0x0070 and others have 0x0007.
    EXPECT_EQ(QFileInfo(tempCards).permissions() & 0x0077, 0) << "group and others have no access";

    const QString runtime = work.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    environment->setRuntimeDirectory(runtime);
    const QString runtimeCards = runtime + QStringLiteral("/karvex-cards");
    const QString card = VCardTempFile::write("BEGIN:VCARD");
    EXPECT_EQ(QFileInfo(card).absolutePath(), QFileInfo(runtimeCards).canonicalFilePath());
    EXPECT_EQ(VCardTempFile::cardDirectory(), runtimeCards + QLatin1Char('/'));

    // What a killed run leaves in the program's folders, next to files that
    // are not the program's: the user's own cards of the same name in the
    // runtime and temporary folders stay.
    const QString left = tempCards + QStringLiteral("/contact17.vcf");
    // Two lie outside the card folders, and two inside have no plain number after contact:
    // contact.vcf and contactX1.vcf. Compare contact17.vcf inside the card folder, which counts as
    // a leftover and goes.
    const QStringList users{work.filePath(QStringLiteral("contact17.vcf")), runtime + QStringLiteral("/contact5.vcf"),
                            tempCards + QStringLiteral("/contact.vcf"), tempCards + QStringLiteral("/contactX1.vcf")};
    for (const QString& name : users + QStringList{left}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    const QString keep = work.filePath(QStringLiteral("keep.vcf"));
    {
        QFile f(keep);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A link with a fitting name stays, as does the file it leads to.
    ASSERT_TRUE(QFile::link(keep, runtimeCards + QStringLiteral("/contact99.vcf")));

    // The three are inTemp, card and left: both folders are cleaned, although new cards go to the
    // runtime folder by now.
    EXPECT_EQ(VCardTempFile::removeStaleCards(), 3);
    for (const QString& gone : {inTemp, card, left})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    for (const QString& stays : users + QStringList{keep, runtimeCards + QStringLiteral("/contact99.vcf")})
        EXPECT_TRUE(QFileInfo(stays).isFile()) << stays.toStdString();
}

TEST_F(ExportFlowTest, AFolderPlantedInPlaceOfTheCardFolderIsNeitherUsedNorCleaned)
{
    // A folder others may write, and a link to a folder elsewhere.
    const QString tempCards = work.filePath(QStringLiteral("karvex-cards-") + QString::number(::getuid()));
    ASSERT_TRUE(QDir().mkpath(tempCards));
    ASSERT_TRUE(QFile::setPermissions(tempCards, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                     | QFileDevice::WriteOther | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString runtime = work.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // The link has the name of the runtime card folder but leads elsewhere, so it is not followed.
    ASSERT_TRUE(QFile::link(elsewhere, runtime + QStringLiteral("/karvex-cards")));
    for (const QString& name : {tempCards + QStringLiteral("/contact1.vcf"), elsewhere + QStringLiteral("/contact2.vcf")}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    environment->setRuntimeDirectory(runtime);
    // Both contact1.vcf and contact2.vcf have names the clean-up would take in a folder it
    // accepts, so the 0 comes from the folders alone.
    EXPECT_EQ(VCardTempFile::removeStaleCards(), 0);
    EXPECT_TRUE(QFileInfo::exists(tempCards + QStringLiteral("/contact1.vcf")));
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/contact2.vcf")));
    // The card still goes out, from the temporary folder itself.
    const QString card = VCardTempFile::write("BEGIN:VCARD");
    EXPECT_EQ(QFileInfo(card).absolutePath(), QFileInfo(work.path()).canonicalFilePath());
    QStringList toDelete;
    // The recorded paths may contain links while the returned one is resolved, so they are brought
    // to the canonical form before the search.
    for (const QString& path : environment->filesToDeleteOnExit())
        toDelete.append(QFileInfo(path).canonicalFilePath());
    EXPECT_TRUE(toDelete.contains(card));
}
