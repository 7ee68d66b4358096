#include "DomainRecognizer.h"

#include "PatternSource.h"
#include "TopLevelDomainTable.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/KvException.h"

namespace {

// Sites that many texts link to but that are never a contact's own: social
// network profiles, the EU's consumer-dispute platform and the law portals
// that imprints cite. A host matches itself and every sub-domain.
const QStringList& foreignHosts()
{
    static const QStringList hosts{
        QStringLiteral("linkedin.com"),          QStringLiteral("xing.com"),
        QStringLiteral("facebook.com"),          QStringLiteral("fb.com"),
        QStringLiteral("instagram.com"),         QStringLiteral("twitter.com"),
        QStringLiteral("x.com"),                 QStringLiteral("youtube.com"),
        QStringLiteral("tiktok.com"),            QStringLiteral("pinterest.com"),
        QStringLiteral("threads.net"),           QStringLiteral("wa.me"),
        QStringLiteral("ec.europa.eu"),          QStringLiteral("eur-lex.europa.eu"),
        QStringLiteral("gesetze-im-internet.de"), QStringLiteral("ris.bka.gv.at"),
        QStringLiteral("fedlex.admin.ch"),       QStringLiteral("legifrance.gouv.fr"),
        QStringLiteral("verbraucher-schlichter.de"), QStringLiteral("universalschlichtungsstelle.de"),
        QStringLiteral("legislation.gov.uk"),    QStringLiteral("boe.es"),
        QStringLiteral("normattiva.it"),         QStringLiteral("wetten.overheid.nl"),
    };
    return hosts;
}

// Words in front of an address on its line that say it is someone else's
// site: where a form or request was sent from, who took the photos or built
// the pages. A leading "*" lets the word end a compound ("Kontaktanfrage
// über", "Buchungsanfrage über").
const QStringList& foreignLeadWords()
{
    static const QStringList words{
        QStringLiteral("source"),        QStringLiteral("quelle"),        QStringLiteral("via"),
        QStringLiteral("sent from"),     QStringLiteral("gesendet über"), QStringLiteral("gesendet von"),
        QStringLiteral("powered by"),    QStringLiteral("bildnachweis"),  QStringLiteral("fotos"),
        QStringLiteral("photos"),        QStringLiteral("photo credit"),  QStringLiteral("webdesign"),
        QStringLiteral("web design"),    QStringLiteral("design by"),     QStringLiteral("realisierung"),
        QStringLiteral("umsetzung"),     QStringLiteral("agb"),           QStringLiteral("terms"),
        QStringLiteral("plattform"),     QStringLiteral("platform"),      QStringLiteral("formmailer"),
        QStringLiteral("*formular"),     QStringLiteral("contact form"),  QStringLiteral("web form"),
        QStringLiteral("*anfrage über"), QStringLiteral("*anfrage ueber"), QStringLiteral("*anfrage von"),
        QStringLiteral("*nachricht von"), QStringLiteral("*nachricht über"), QStringLiteral("*nachricht ueber"),
        QStringLiteral("message from"),  QStringLiteral("submission from"), QStringLiteral("enquiry from"),
        QStringLiteral("inquiry from"),  QStringLiteral("request from"),  QStringLiteral("submitted via"),
        QStringLiteral("sent via"),
    };
    return words;
}

// Pages of a site that are its legal small print rather than its home.
const QStringList& foreignPages()
{
    static const QStringList pages{
        QStringLiteral("agb"),     QStringLiteral("terms"),   QStringLiteral("impressum"),
        QStringLiteral("imprint"),
        QStringLiteral("datenschutz"), QStringLiteral("privacy"), QStringLiteral("legal"),
        QStringLiteral("odr"),     QStringLiteral("widerruf"), QStringLiteral("cgv"),
    };
    return pages;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

// True when a whole word of the list stands in the text before the position.
bool leadWordBefore(const QString& text, qsizetype end)
{
    const QString head = JavaString::toLowerCase(text.left(end));
    for (const QString& entry : foreignLeadWords()) {
        const bool compound = entry.startsWith(QLatin1Char('*'));
        const QString word = compound ? entry.mid(1) : entry;
        qsizetype at = head.indexOf(word);
        while (at >= 0) {
            const qsizetype after = at + word.size();
            const bool startsWord = compound || at == 0 || !isWordChar(head.at(at - 1));
            if (startsWord && (after >= head.size() || !isWordChar(head.at(after))))
                return true;
            at = head.indexOf(word, at + 1);
        }
    }
    return false;
}

} // namespace

bool DomainRecognizer::isForeignSite(const QString& url, const QString& text)
{
    QString address = JavaString::toLowerCase(JavaString::trim(url));
    const bool marked = address.startsWith(QLatin1String("http")) || address.contains(QLatin1String("www."));
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        address = address.mid(scheme + 3);
    const qsizetype slash = address.indexOf(QLatin1Char('/'));
    const QString host = slash < 0 ? address : address.left(slash);
    const QStringList path = slash < 0 ? QStringList() : address.mid(slash + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& foreign : foreignHosts()) {
        if (host == foreign || host.endsWith(QLatin1Char('.') + foreign))
            return true;
    }
    for (const QString& part : path) {
        if (foreignPages().contains(part))
            return true;
    }
    const QString lower = JavaString::toLowerCase(text);
    const qsizetype at = lower.indexOf(JavaString::toLowerCase(JavaString::trim(url)));
    if (at < 0)
        return false;
    if (leadWordBefore(text, at))
        return true;
    // "Org.nr 556479-6422", "Reg.nr: 12": an abbreviated label followed by
    // its number reads like a bare two-part domain.
    if (!marked && path.isEmpty() && host.count(QLatin1Char('.')) == 1) {
        qsizetype next = at + JavaString::trim(url).size();
        while (next < text.size() && (text.at(next) == QLatin1Char(' ') || text.at(next) == QLatin1Char('\t')))
            ++next;
        if (next < text.size() && (text.at(next).isDigit() || text.at(next) == QLatin1Char(':')))
            return true;
    }
    return false;
}

DomainRecognizer::DomainRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor)) {}

std::shared_ptr<const Regex> DomainRecognizer::patternFor(int mode)
{
    // Built once per mode: the steps ask for them for every line.
    static const auto build = [](bool whole) -> std::shared_ptr<const Regex> {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("DomainRecognizer"));
        try {
            const QString expression = PatternSource::text(QStringLiteral("domain"));
            const QString text = whole ? QStringLiteral("^") + expression + QStringLiteral("$") : expression;
            return Regex::compileRule(text, Regex::IgnoreCase);
        } catch (const std::exception& e) {
            LOG->errorWithCause(QStringLiteral("Cannot build the domain pattern"), e);
            return nullptr;
        }
    };
    static const std::shared_ptr<const Regex> inText = build(false);
    static const std::shared_ptr<const Regex> wholeText = build(true);
    return mode == WHOLE_TEXT ? wholeText : inText;
}

bool DomainRecognizer::mayHoldDomain(const QString& text)
{
    // every domain the pattern takes has a dot before its ending
    return text.contains(QLatin1Char('.'));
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
        if (!line->isUndefined() || !mayHoldDomain(line->getText()))
            continue;
        if (matchText(JavaString::toLowerCase(line->getText())))
            lines.setCode(line, ClassifiedLine::Url);
    }
}

bool DomainRecognizer::matchText(const QString& text)
{
    const std::shared_ptr<const Regex> pattern = patternFor(m_mode);
    if (!pattern || text.isNull() || !mayHoldDomain(text))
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
        // Someone else's site still makes its line a web line and may tell
        // the country, but it is not the record's web site.
        if (isForeignSite(address, text)) {
            if (countryCode.isNull())
                countryCode = TopLevelDomainTable::getCountryCode(ending);
            return true;
        }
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
