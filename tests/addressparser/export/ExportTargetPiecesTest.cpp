/*
 * Tests parts that export targets and their settings pages share: the base class that runs a
 * target as a job, the adapter that follows a check box, and the tray that tells its listeners
 * when it closes. Host plays the application and registers itself in ExportHostHolder, so it has
 * to exist before an export starts. OwnFieldTarget then holds its job until the test lets go,
 * which gives the test time to look at the running job.
 */
#include "addressparser/export/AlternateExportTargetBase.h"
#include "addressparser/export/ApplicationEnableListener.h"
#include "addressparser/export/ExportApplicationHost.h"
#include "addressparser/export/ExportSettingsTray.h"
#include "addressparser/model/AddressVO.h"
#include "WaitUntil.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "viewutils/MainWindowInterface.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/ProgressThreadRunner.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

class Host : public ExportApplicationHost, public MainWindowInterface {
public:
    Host() : manager(this) { ExportHostHolder::setDefault(this); }
    // Clears the holder again, so that it does not keep a pointer to a destroyed host.
    ~Host() override { ExportHostHolder::setDefault(nullptr); }
    PreferenceStore* getPreferenceStore() override { return &store; }
    ApplicationQuery* getExportRegistry() override { return nullptr; }
    ProgressThreadManager* getProgressManager() override { return &manager; }
    QWidget* getMainShell() override { return nullptr; }
    // Stands before the manager so that it is built first and destroyed last; the manager's
    // constructor already receives this host.
    PreferenceStore store;
    ProgressThreadManager manager;
};

class OwnFieldTarget : public AlternateExportTargetBase {
public:
    QString getId() const override { return QStringLiteral("Own"); }
    QString getLabel() const override { return QStringLiteral("Own"); }
    QString getIconName() const override { return QStringLiteral("vcard.gif"); }
    bool isAvailable() const override { return true; }
    QString getPreferencePageClass() const override { return QStringLiteral("OwnPage"); }
    void runExport(ProgressMonitor&) override
    {
        // Waits in steps of 5 ms for the test's signal. The test sets `release` while the job is
        // on its own thread and reads `exported` afterwards, hence the atomics.
        while (!release)
            QThread::msleep(5);
        exported = getContact() != nullptr;
    }
    std::atomic<bool> release{false};
    std::atomic<bool> exported{false};
};

TEST(AlternateExportTargetBaseTest, KeepsTheRecordItselfAndExportsIt)
{
    AppLogger::setConsoleEnabled(false);
    Host host;
    auto target = std::make_shared<OwnFieldTarget>();
    EXPECT_EQ(target->getContactRef(), nullptr);
    // Without a contact the title is the bare label; with one, the company follows after a dash.
    EXPECT_EQ(target->jobTitle(), QStringLiteral("Own"));

    auto record = std::make_shared<AddressVO>();
    record->setCompany(QStringLiteral("Acme"));
    record->setRawInputText(QStringLiteral("Acme\nMain Street 1"));
    target->setContact(record);
    // The very same object comes back, not a copy with equal fields.
    EXPECT_EQ(target->getContactRef(), record);
    EXPECT_EQ(target->getContact(), record.get());
    EXPECT_EQ(target->jobTitle(), QStringLiteral("Own - Acme"));

    target->startExport(nullptr);
    const auto jobs = host.manager.getJobs(); // the job runs until released
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs.at(0)->getData(), QStringLiteral("Acme\nMain Street 1"));
    // The compared text stops at the opening bracket, so the rest of the title does not matter
    // here.
    EXPECT_TRUE(jobs.at(0)->getTitle().startsWith(QStringLiteral("Own - Acme (")));
    target->release = true;
    // runExport sets `exported` before it returns, so the flag is final once no job is running.
    ASSERT_TRUE(testsupport::waitUntil([&]() { return host.manager.countRunningJobs() == 0; }));
    EXPECT_TRUE(target->exported);
}

TEST(ApplicationEnableListenerTest, AdapterFollowsTheBox)
{
    QWidget page;
    auto* box = new QCheckBox(&page);
    ApplicationEnableAdapter adapter(&page, false);
    ApplicationEnableListener listener(box, &adapter);
    EXPECT_EQ(adapter.getPage(), &page);
    box->setChecked(true);
    EXPECT_TRUE(adapter.isEnabled());
    box->setChecked(false);
    EXPECT_FALSE(adapter.isEnabled());
    // click() takes the user's way, setChecked() the program's; the adapter has to follow both.
    box->click();
    EXPECT_TRUE(adapter.isEnabled());
}

TEST(ExportSettingsTrayTest, RemovedClosedListenerIsNotTold)
{
    ExportSettingsTray tray;
    QStringList told;
    const auto first = tray.addListener([&](ExportSettingsTray*) { told << QStringLiteral("first"); });
    // A wrong source would add a null text to the list and so fail the comparison below.
    tray.addListener([&](ExportSettingsTray* source) { told << (source == &tray ? QStringLiteral("second") : QString()); });
    tray.removeListener(first);
    tray.removeListener(first);  // a second time changes nothing
    tray.removeListener(12345);  // nor does an unknown id
    EXPECT_TRUE(tray.close());
    // One entry proves both that the first listener is gone and that the two needless removals did
    // not take the second with them.
    EXPECT_EQ(told, QStringList{QStringLiteral("second")});
    // The list is forgotten once told.
    told.clear();
    // Closing still succeeds when nobody is left to be told.
    EXPECT_TRUE(tray.close());
    EXPECT_TRUE(told.isEmpty());
}

} // namespace
