// The real parse engine behind the view's ParseEngine door: it wraps the
// parser's controller and turns the view's cancel callback into a monitor.
#include "ParseEngine.h"

#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParseController.h"
#include "addressparser/extractfields/ExtractFieldsStage.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/ProgressMonitor.h"

namespace {

class CancelPollMonitor : public ProgressMonitor {
public:
    explicit CancelPollMonitor(std::function<bool()> isCanceled) : m_isCanceled(std::move(isCanceled)) {}
    bool isCanceled() const override { return m_canceled.load() || (m_isCanceled && m_isCanceled()); }
    void setCanceled(bool canceled) override { m_canceled = canceled; }

private:
    std::function<bool()> m_isCanceled;
    std::atomic<bool> m_canceled{false};
};

class ControllerEngine : public ParseEngine {
public:
    explicit ControllerEngine(PreferenceStore* store) : m_controller(store) {}
    void run(AddressVO& record, std::function<bool()> isCanceled, bool applyAddressFormats) override
    {
        m_controller.run(&record, std::make_shared<CancelPollMonitor>(std::move(isCanceled)),
                         ParseRunOptions{applyAddressFormats});
    }

private:
    ParseController m_controller;
};

} // namespace

std::unique_ptr<ParseEngine> ParseEngine::createDefault(PreferenceStore* store)
{
    // The record asks the parser for country codes and phone parts.
    ParserServiceProviders::install();
    ExtractFieldsStage::install();
    return std::make_unique<ControllerEngine>(store);
}
