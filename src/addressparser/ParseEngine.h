#pragma once

#include <functional>
#include <memory>

class AddressVO;
class PreferenceStore;

/// The main view's door to the address parser: one parse of the record's
/// input text on the calling thread. Tests put a fake behind it.
class ParseEngine {
public:
    virtual ~ParseEngine() = default;
    /// `isCanceled` is polled by the parser; an empty one never cancels.
    /// Whether the stored address formats reshape the result is the run's
    /// own choice: one engine may serve several runs.
    virtual void run(AddressVO& record, std::function<bool()> isCanceled, bool applyAddressFormats) = 0;

    /// The parser's own controller, bound to `store`.
    static std::unique_ptr<ParseEngine> createDefault(PreferenceStore* store);
};
