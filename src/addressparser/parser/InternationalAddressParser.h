#pragma once

#include "AddressParserStages.h"
#include "ZipStateTables.h"

/// The parser for addresses of any country: company before name, the rules
/// of all countries, the web site tried with both domain modes.
class InternationalAddressParser : public AddressParserStages {
public:
    void runStages() override;

    /// The state of the record's ZIP code for Germany, Switzerland and
    /// Austria (by its CountryISO), from this parser's own ZIP tables, loaded
    /// on first use; null for other countries, a missing ZIP or ISO code, or
    /// a ZIP the tables do not know. The record is not changed; the stage
    /// sequence uses the shared tables instead.
    QString guessStateFromZip() const;

protected:
    void sequenceFailed(const std::exception* error) override;

private:
    ZipStateLookup m_zipTables;
};
