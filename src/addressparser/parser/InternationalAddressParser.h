#pragma once

#include "AddressParserStages.h"

/// The parser for addresses of any country: company before name, the rules
/// of all countries, the web site tried with both domain modes.
class InternationalAddressParser : public AddressParserStages {
public:
    void runStages() override;

protected:
    void sequenceFailed(const std::exception* error) override;
};
