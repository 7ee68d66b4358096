#pragma once

#include "ReferenceProperties.h"

#include <QString>
#include <memory>

/// The known top-level domains and the country of each country-code domain.
/// Lookups ignore letter case, so "DE" and "de" are the same domain.
class TopLevelDomainTable {
public:
    static constexpr const char* RESOURCE = "orv2/addressparser/parser/res/TLDs.properties";

    /// ISO 3166 code of a country-code domain ("uk" -> "GB"), or null.
    static QString getCountryCode(const QString& tld);
    /// A generic, vanity or country-code domain.
    static bool isKnownDomain(const QString& tld);

private:
    static std::shared_ptr<const ReferenceProperties> table();
};
