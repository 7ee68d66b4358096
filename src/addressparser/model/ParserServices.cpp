/*
 * Keeps four optional, process-wide services in function-local static slots and offers wrappers
 * that still give an answer when a slot is empty. One mutex guards all the slots: a setter moves
 * an instance in under the lock, and a getter copies the shared pointer out under it. The wrappers
 * go through the getters, so the service itself runs after the lock has been released.
 */
#include "ParserServices.h"

#include <mutex>

namespace {
// Being a local static, the mutex is built on first use, so a setter also works when called during
// static initialisation elsewhere.
std::mutex& servicesMutex()
{
    static std::mutex m;
    return m;
}

// Starts out null. It hands out a reference to the shared pointer itself, so callers must hold
// servicesMutex() while they use it; the same goes for the other slots.
std::shared_ptr<const AcademicTitleSplitter>& titleSplitterSlot()
{
    static std::shared_ptr<const AcademicTitleSplitter> s;
    return s;
}

std::shared_ptr<const CountryIsoLookup>& countrySlot()
{
    static std::shared_ptr<const CountryIsoLookup> s;
    return s;
}

std::shared_ptr<const PhoneNumberSplitter>& phoneSlot()
{
    static std::shared_ptr<const PhoneNumberSplitter> s;
    return s;
}

std::shared_ptr<const EmailAddressFinder>& emailSlot()
{
    static std::shared_ptr<const EmailAddressFinder> s;
    return s;
}
} // namespace

namespace ParserServices {

void setAcademicTitleSplitter(std::shared_ptr<const AcademicTitleSplitter> splitter)
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    // Passing null uninstalls the service, and the wrapper then returns its fallback again.
    titleSplitterSlot() = std::move(splitter);
}

std::shared_ptr<const AcademicTitleSplitter> academicTitleSplitter()
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    // The returned copy is made before the lock is released, so a setter running at the same time
    // can't change the pointer halfway through.
    return titleSplitterSlot();
}

void setCountryIsoLookup(std::shared_ptr<const CountryIsoLookup> lookup)
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    countrySlot() = std::move(lookup);
}

std::shared_ptr<const CountryIsoLookup> countryIsoLookup()
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    return countrySlot();
}

void setPhoneNumberSplitter(std::shared_ptr<const PhoneNumberSplitter> splitter)
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    phoneSlot() = std::move(splitter);
}

std::shared_ptr<const PhoneNumberSplitter> phoneNumberSplitter()
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    return phoneSlot();
}

void setEmailAddressFinder(std::shared_ptr<const EmailAddressFinder> finder)
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    emailSlot() = std::move(finder);
}

std::shared_ptr<const EmailAddressFinder> emailAddressFinder()
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    return emailSlot();
}

AcademicTitleSplit splitAcademicTitle(const QString& text)
{
    // The local shared pointer keeps the instance alive for the whole call, even if another thread
    // replaces it meanwhile.
    if (auto s = academicTitleSplitter())
        return s->splitAcademicTitle(text);
    return {};
}

QString getIsoCode(const QString& countryName)
{
    if (auto s = countryIsoLookup())
        return s->getIsoCode(countryName);
    return QString();
}

PhoneSplit splitPhoneNumber(const QString& text)
{
    if (auto s = phoneNumberSplitter())
        return s->splitPhoneNumber(text);
    // The fallback still carries the input in rawText, while the null subscriber number makes
    // hasParts() false.
    PhoneSplit p;
    p.rawText = text;
    return p;
}

QString findEmailAddress(const QString& text)
{
    if (auto s = emailAddressFinder())
        return s->findEmailAddress(text);
    return QString();
}

} // namespace ParserServices
