#pragma once

#include "addressparser/AddressParser.h"
#include "addressparser/ExportWiring.h"
#include "addressparser/IPlugin.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/ParseEngine.h"
#include "addressparser/ShellContributions.h"
#include "addressparser/ShellExportHost.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/ParserServices.h"
#include "addressparser/view/FirstStepsDialogTray.h"
#include "addressparser/view/VideosTray.h"
#include "addressparser/view/WelcomeDialog.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "viewutils/UiHelper.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace shelltest {

/// The application object of the in-process tests: a fresh store in memory,
/// no window of its own.
class FakePlugin : public IPlugin {
public:
    FakePlugin() : m_store(std::make_shared<PreferenceStore>())
    {
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
        // The start-up pages count as seen: a test that wants them says so.
        for (const QString& prefix : {WelcomeDialog::SHOWN_PREFIX, FirstStepsDialogTray::SHOWN_PREFIX, VideosTray::SHOWN_PREFIX})
            m_store->setValue(StartupTrayPage::shownKey(prefix), true);
    }
    ~FakePlugin() override { PreferenceStoreFile::setPreferenceStoreForTesting(nullptr); }
    ImageRegistry& getImageRegistry() override { return UiHelper::getImageRegistry(); }
    void refreshHotKeyState() override {}
    void refreshUserDefinedFields() override {}
    PreferenceStore* getPreferenceStore() override { return m_store.get(); }
    bool savePreferenceStore() override { return true; }
    void refreshUserDefinedFields(bool) override {}
    IMainWindow* getWindow() override { return nullptr; }
    PreferenceStore& store() { return *m_store; }

private:
    std::shared_ptr<PreferenceStore> m_store;
};

/// Lines with codes, as the parser leaves them in the record.
class FixedLines : public LineAnalysis {
public:
    explicit FixedLines(QList<QPair<QString, int>> lines) : m_lines(std::move(lines)) {}
    int lineCount() const override { return int(m_lines.size()); }
    QString lineText(int index) const override { return m_lines.at(index).first; }
    int lineCode(int index) const override { return m_lines.at(index).second; }
    void setLineCode(int index, int code) override { m_lines[index].second = code; }

private:
    QList<QPair<QString, int>> m_lines;
};

/// A parse engine that records what it was given and fills what the test says.
struct FakeEngineLog {
    QStringList inputs;
    int runs = 0;
};

class FakeEngine : public ParseEngine {
public:
    using Fill = std::function<void(AddressVO&)>;
    FakeEngine(std::shared_ptr<FakeEngineLog> log, Fill fill) : m_log(std::move(log)), m_fill(std::move(fill)) {}
    void run(AddressVO& record, std::function<bool()>, bool) override
    {
        ++m_log->runs;
        m_log->inputs.append(record.getInputText());
        record.setRawInputText(record.getInputText());
        if (m_fill)
            m_fill(record);
    }

private:
    std::shared_ptr<FakeEngineLog> m_log;
    Fill m_fill;
};

/// A main window with the export joined as the program joins it: the host
/// installed and the registry filled before the window exists. The caller
/// ends with closeJoinedWindow().
inline std::unique_ptr<MainWindow> openJoinedWindow(IPlugin& plugin, std::unique_ptr<ShellExportHost>& host)
{
    host = std::make_unique<ShellExportHost>(&plugin);
    host->start();
    ExportWiring::install();
    auto window = std::make_unique<MainWindow>(&plugin);
    window->putDefaults();
    host->setMainWindow(window.get());
    return window;
}

/// Undoes openJoinedWindow: the window goes first, then the export's
/// registry and host; events the closing left are handled.
inline void closeJoinedWindow(std::unique_ptr<MainWindow>& window, std::unique_ptr<ShellExportHost>& host)
{
    window.reset();
    ExportWiring::uninstall();
    host.reset();
    QCoreApplication::processEvents();
}

/// The export as the view starts it, counted; the former one is back afterwards.
class CountedExport {
public:
    CountedExport() : m_saved(ShellContributions::instance().startExport)
    {
        ShellContributions::instance().startExport = [this](AddressParser&) { ++m_count; };
    }
    ~CountedExport() { ShellContributions::instance().startExport = m_saved; }
    CountedExport(const CountedExport&) = delete;
    CountedExport& operator=(const CountedExport&) = delete;
    int count() const { return m_count; }

private:
    std::function<void(AddressParser&)> m_saved;
    int m_count = 0;
};

} // namespace shelltest
