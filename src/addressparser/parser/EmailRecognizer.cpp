#include "EmailRecognizer.h"

#include "PatternSource.h"
#include "TopLevelDomainTable.h"
#include "util/AppLogger.h"
#include "util/ErrorLog.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"

EmailRecognizer::EmailRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor)) {}

std::shared_ptr<const Regex> EmailRecognizer::pattern()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("EmailRecognizer"));
    try {
        return PatternSource::compiled(QStringLiteral("email"));
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Cannot build the e-mail pattern"), e);
        return nullptr;
    }
}

QString EmailRecognizer::firstAddressIn(const QString& text)
{
    const QString line = JavaString::trim(text);
    if (line.isEmpty())
        return QString();
    auto lines = std::make_shared<TextLines>();
    lines->setLines(QStringList{line});
    try {
        auto step = std::make_shared<EmailRecognizer>(nullptr);
        ParserStep::runWithTimeLimit(lines, step);
        // An abandoned worker may still be writing its results.
        if (!step->isCompleted())
            return QString();
        const QString address = JavaString::trim(step->firstEmail);
        return address.isEmpty() ? QString() : address;
    } catch (const std::exception& e) {
        ErrorLog::logException(e);
    }
    return QString();
}

void EmailRecognizer::parse(TextLines& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (line->isUndefined() && matchLine(line->getText()))
            lines.setCode(line, ClassifiedLine::Email);
    }
}

bool EmailRecognizer::matchLine(const QString& text)
{
    if (shouldStop() || text.isEmpty())
        return false;
    const std::shared_ptr<const Regex> re = pattern();
    if (!re)
        return false;
    const RegexMatch m = re->search(text, 0, this);
    if (!m.hasMatch())
        return false;
    const QString address = JavaString::trim(m.captured(3));
    if (address.isEmpty())
        return false;
    return acceptEmail(address, text);
}

bool EmailRecognizer::acceptEmail(const QString& candidate, const QString& text)
{
    if (text.isEmpty() || candidate.isEmpty())
        return false;
    const QString address = StringUtil::trimToLettersOrDigits(candidate);
    if (address.isEmpty())
        return false;
    // The same address written twice (signature and footer, "mailto:" and
    // plain) is one address: the repeat fills no second field, and like a
    // third address it leaves its line to the other steps (a web address
    // beside it).
    if (sameAddress(address, firstEmail) || sameAddress(address, secondEmail))
        return false;
    if (firstEmail.isNull())
        firstEmail = address;
    else if (secondEmail.isNull())
        secondEmail = address;
    else
        return false;
    return true;
}

bool EmailRecognizer::sameAddress(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && JavaString::toLowerCase(a) == JavaString::toLowerCase(b);
}

QString EmailRecognizer::countryOfEmail(const QString& email)
{
    if (email.isEmpty())
        return QString();
    const qsizetype dot = email.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == email.size() - 1)
        return QString();
    // Addresses are written in any case ("info@EXAMPLE.DE"); the table's
    // keys are lower case.
    return TopLevelDomainTable::getCountryCode(JavaString::toLowerCase(email.mid(dot + 1)));
}
