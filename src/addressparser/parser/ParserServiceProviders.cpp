/*
 * Adapts the parser's static recognisers to the lookup interfaces of the model, so that model code
 * can use them through ParserServices. The adapters hold no state and only pass calls on; install
 * registers one shared instance of each and then lets PersonNameParser register its own services.
 */
#include "ParserServiceProviders.h"

#include "CountryTable.h"
#include "EmailRecognizer.h"
#include "PersonNameParser.h"
#include "PhoneRecognizer.h"
#include "addressparser/model/ParserServices.h"

namespace {

class CountryTableLookup : public CountryIsoLookup {
public:
    QString getIsoCode(const QString& countryName) const override { return CountryTable::getIsoCode(countryName); }
};

class PhoneSplitter : public PhoneNumberSplitter {
public:
    PhoneSplit splitPhoneNumber(const QString& text) const override
    {
        const PhoneNumber number = PhoneRecognizer::splitPhoneNumber(text);
        PhoneSplit split;
        // The raw text is set in either case; the number parts keep their initial values when the
        // recogniser could not split the text.
        split.rawText = text;
        if (number.isSplit()) {
            split.countryCode = number.countryCode();
            split.areaCode = number.areaCode();
            split.subscriberNumber = number.subscriberNumber();
        }
        return split;
    }
};

class EmailStepFinder : public EmailAddressFinder {
public:
    QString findEmailAddress(const QString& text) const override { return EmailRecognizer::firstAddressIn(text); }
};

} // namespace

void ParserServiceProviders::install()
{
    ParserServices::setCountryIsoLookup(std::make_shared<CountryTableLookup>());
    ParserServices::setPhoneNumberSplitter(std::make_shared<PhoneSplitter>());
    ParserServices::setEmailAddressFinder(std::make_shared<EmailStepFinder>());
    PersonNameParser::installServices();
}
