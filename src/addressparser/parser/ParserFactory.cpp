/*
 * Picks the parser variant from one setting; without a store the German one is used.
 */
#include "ParserFactory.h"

#include "GermanAddressParser.h"
#include "InternationalAddressParser.h"
#include "util/ParserPreferenceDefaults.h"
#include "util/PreferenceStore.h"

std::unique_ptr<AddressTextParser> ParserFactory::createParser(PreferenceStore* preferenceStore)
{
    // Must precede the read below, so that a default is registered when it is asked for.
    ParserPreferenceDefaults::apply(preferenceStore);
    if (preferenceStore && preferenceStore->getBoolean(QStringLiteral("parser.international.active")))
        return std::make_unique<InternationalAddressParser>();
    return std::make_unique<GermanAddressParser>();
}
