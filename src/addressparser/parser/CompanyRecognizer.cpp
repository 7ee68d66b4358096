#include "CompanyRecognizer.h"

#include "AddressLabelStripper.h"
#include "Deadline.h"
#include "DomainRecognizer.h"
#include "EmailRecognizer.h"
#include "HiddenPatternExtractor.h"
#include "PatternSource.h"
#include "PropertiesLoader.h"
#include "util/AppLogger.h"
#include "util/HiddenTextDecoder.h"
#include "util/JavaString.h"

#include <QFile>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("CompanyRecognizer"));
    return LOG;
}

std::shared_ptr<const Regex> compileOrNull(const QString& text, const char* what)
{
    try {
        if (!text.isEmpty())
            return Regex::compile(text, Regex::IgnoreCase);
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Cannot build the ") + QLatin1String(what), e);
    }
    return nullptr;
}
} // namespace

QString CompanyRecognizer::hintPatternText()
{
    static const QString text = [] {
        QFile file(PropertiesLoader::resourcePath(QString::fromLatin1(HINT_RESOURCE)));
        if (!file.open(QIODevice::ReadOnly)) {
            log()->error(QStringLiteral("Cannot load file=") + QString::fromLatin1(HINT_RESOURCE));
            return QString();
        }
        const QString joined = PatternSource::join(QString::fromUtf8(file.readAll()));
        const QString plain = HiddenTextDecoder::decode(joined);
        // The deciphered source still has its comment lines and line breaks.
        return PatternSource::join(plain.isNull() ? joined : plain);
    }();
    return text;
}

CompanyRecognizer::CompanyRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor))
{
    try {
        m_companyPattern = compileOrNull(PatternSource::text(QStringLiteral("company")), "company pattern");
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Cannot build the company pattern"), e);
    }
    m_hintPattern = compileOrNull(hintPatternText(), "company hint pattern");
}

void CompanyRecognizer::parse(TextLines& lines)
{
    if (m_passMode == CompanyPassMode::BY_PATTERN.value())
        findCompanyByPattern(lines, m_companyPattern.get());
    else if (m_passMode == CompanyPassMode::BY_HINTS.value())
        findCompanyByPattern(lines, m_hintPattern.get());
    else if (m_passMode == CompanyPassMode::BY_POSITION.value())
        findCompanyByPosition(lines);
}

bool CompanyRecognizer::acceptCompanyLine(const QString& text)
{
    if (!company.isNull())
        return false;
    QString t = JavaString::trim(text);
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c == u'<' || c == u'>' || c == u'[' || c == u']' || c == u'{' || c == u'}')
            return false;

    DomainRecognizer domain(nullptr);
    domain.setMode(DomainRecognizer::WHOLE_TEXT);
    if (const auto whole = DomainRecognizer::patternFor(DomainRecognizer::WHOLE_TEXT)) {
        const RegexMatch m = whole->search(t, 0, this);
        if (m.hasMatch() &&
            domain.evaluateDomain(m.captured(QStringLiteral("URL")), m.captured(QStringLiteral("TLD")), t))
            return false;
    }

    EmailRecognizer email(nullptr);
    if (const auto re = EmailRecognizer::pattern()) {
        const RegexMatch m = re->search(t, 0, this);
        if (m.hasMatch()) {
            const QString candidate = JavaString::trim(m.captured(3));
            if (!candidate.isEmpty() && email.acceptEmail(candidate, t))
                return false;
        }
    }

    if (t.at(t.size() - 1).category() == QChar::Number_DecimalDigit)
        return false;
    t = JavaString::trim(t);
    if (t.isEmpty())
        return false;

    try {
        static const std::shared_ptr<const Regex> removal =
            Regex::compileRule(PatternSource::text(QStringLiteral("companyRemoval")), Regex::IgnoreCase);
        const Deadline deadline(2);
        const RegexMatch m = removal->search(t, 0, &deadline);
        const QString label = m.hasMatch() ? m.captured(QStringLiteral("RM")) : QString();
        if (!label.isEmpty())
            t = HiddenPatternExtractor::cutPrefix(t, label.size());
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Cannot apply the company label pattern"), e);
    }
    t = JavaString::trim(t);
    if (t.isEmpty())
        return false;

    company = AddressLabelStripper::strip(t);
    return true;
}

bool CompanyRecognizer::findCompanyByPattern(TextLines& lines, const Regex* pattern)
{
    if (!pattern)
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined() || shouldStop())
            continue;
        const QString text = line->getText();
        if (!pattern->find(JavaString::toLowerCase(text), this))
            continue;
        if (acceptCompanyLine(text)) {
            lines.setCode(line, ClassifiedLine::Company);
            return true;
        }
    }
    return false;
}

void CompanyRecognizer::findCompanyByPosition(TextLines& lines)
{
    for (int i = 1; i < lines.size() && !shouldStop(); ++i) {
        const int code = lines.getLine(i)->getCode();
        if (code != ClassifiedLine::Name && code != ClassifiedLine::Address && code != ClassifiedLine::Street &&
            code != ClassifiedLine::ZipCity && code != ClassifiedLine::Country)
            continue;
        ClassifiedLine* above = lines.getLine(i - 1);
        if (above->isUndefined() && acceptCompanyLine(above->getText())) {
            lines.setCode(above, ClassifiedLine::Company);
            return;
        }
    }
}
