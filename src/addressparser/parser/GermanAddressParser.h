#pragma once

#include "AddressParserStages.h"

/// The parser for Germany, Austria and Switzerland: the rules of those
/// countries, its own ZIP/city and street stages, the post-box fall-backs
/// and Germany assumed for a five-digit ZIP without a country.
class GermanAddressParser : public AddressParserStages {
public:
    void runStages() override;

protected:
    /// Ends the parse without a log entry.
    void sequenceFailed(const std::exception*) override {}
};
