#include "ParserServices.h"

#include "util/AppLogger.h"

#include <mutex>

namespace {
std::mutex& servicesMutex()
{
    static std::mutex m;
    return m;
}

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

// Local part and domain without nested quantifiers, so a hostile line can
// not make the match backtrack without end; the look-behind starts a match
// only where a local part starts, which keeps long runs linear.
const char* const kDefaultEmail =
    "(?<![A-Za-z0-9!#$%&'*+/=?^_`{|}~.-])[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
    "@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.[A-Za-z]{2,63}";

QRegularExpression& emailSlot()
{
    static QRegularExpression re{QString::fromLatin1(kDefaultEmail)};
    return re;
}
} // namespace

namespace ParserServices {

void setAcademicTitleSplitter(std::shared_ptr<const AcademicTitleSplitter> splitter)
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    titleSplitterSlot() = std::move(splitter);
}

std::shared_ptr<const AcademicTitleSplitter> academicTitleSplitter()
{
    std::lock_guard<std::mutex> lock(servicesMutex());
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

QString defaultEmailPattern()
{
    return QString::fromLatin1(kDefaultEmail);
}

bool setEmailPattern(const QString& pattern)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ParserServices"));
    QRegularExpression re(pattern.isNull() ? defaultEmailPattern() : pattern);
    if (!re.isValid()) {
        LOG->error(QStringLiteral("Invalid e-mail expression: ") + re.errorString());
        return false;
    }
    re.optimize();
    std::lock_guard<std::mutex> lock(servicesMutex());
    emailSlot() = re;
    return true;
}

QRegularExpression emailPattern()
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    return emailSlot();
}

AcademicTitleSplit splitAcademicTitle(const QString& text)
{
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
    PhoneSplit p;
    p.rawText = text;
    return p;
}

} // namespace ParserServices
