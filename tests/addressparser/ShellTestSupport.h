#pragma once

#include "addressparser/IPlugin.h"
#include "addressparser/ParseEngine.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/ParserServices.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "viewutils/UiHelper.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace shelltest {

/// The application object of the in-process tests: a fresh store in memory,
/// no window of its own.
class FakePlugin : public IPlugin {
public:
    FakePlugin() : m_store(std::make_shared<PreferenceStore>())
    {
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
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
    void setApplyAddressFormats(bool) override {}
    void run(AddressVO& record, std::function<bool()>) override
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

} // namespace shelltest
