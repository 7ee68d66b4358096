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
    virtual void setApplyAddressFormats(bool flag) = 0;
    /// `isCanceled` is polled by the parser; an empty one never cancels.
    virtual void run(AddressVO& record, std::function<bool()> isCanceled) = 0;

    /// The parser's own controller, bound to `store`.
    static std::unique_ptr<ParseEngine> createDefault(PreferenceStore* store);
};
