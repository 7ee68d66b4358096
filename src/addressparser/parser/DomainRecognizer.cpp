#include "DomainRecognizer.h"

#include "PatternSource.h"
#include "TopLevelDomainTable.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/KvException.h"

DomainRecognizer::DomainRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor)) {}

std::shared_ptr<const Regex> DomainRecognizer::patternFor(int mode)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("DomainRecognizer"));
    try {
        const QString expression = PatternSource::text(QStringLiteral("domain"));
        const QString text = mode == WHOLE_TEXT ? QStringLiteral("^") + expression + QStringLiteral("$") : expression;
        return Regex::compileRule(text, Regex::IgnoreCase);
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Cannot build the domain pattern"), e);
        return nullptr;
    }
}

void DomainRecognizer::setMode(int mode)
{
    if (mode != FIND_IN_TEXT && mode != WHOLE_TEXT)
        throw IllegalArgumentException(QStringLiteral("Unknown mode"));
    m_mode = mode;
}

void DomainRecognizer::parse(TextLines& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        if (matchText(JavaString::toLowerCase(line->getText())))
            lines.setCode(line, ClassifiedLine::Url);
    }
}

bool DomainRecognizer::matchText(const QString& text)
{
    const std::shared_ptr<const Regex> pattern = patternFor(m_mode);
    if (!pattern || text.isNull())
        return false;
    const RegexMatch m = pattern->search(text, 0, this);
    if (!m.hasMatch())
        return false;
    return evaluateDomain(m.captured(QStringLiteral("URL")), m.captured(QStringLiteral("TLD")), text);
}

bool DomainRecognizer::evaluateDomain(const QString& url, const QString& tld, const QString& text)
{
    if (text.isEmpty() || url.isEmpty() || tld.isEmpty())
        return false;
    const QString address = JavaString::trim(url);
    const QString ending = JavaString::trim(tld);
    bool result = false;
    if (webSite.isNull() && TopLevelDomainTable::isKnownDomain(ending)) {
        webSite = address;
        result = true;
    }
    if (countryCode.isNull()) {
        countryCode = TopLevelDomainTable::getCountryCode(ending);
        if (!countryCode.isNull())
            result = true;
    }
    return result;
}

QString DomainRecognizer::countryCodeOf(const QString& text)
{
    matchText(text);
    return countryCode;
}
