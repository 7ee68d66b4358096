#include "PostBoxRecognizer.h"

#include "PatternSource.h"
#include "TextSegmentJoiner.h"
#include "ZipStateTables.h"
#include "util/StringUtil.h"

PostBoxRecognizer::PostBoxRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor))
{
    // Built once: a step is made for every parse, and the pattern is long
    // enough that joining and looking it up each time shows.
    static const std::shared_ptr<const Regex> expression =
        Regex::compileRule(QStringLiteral(".*") + PatternSource::text(QStringLiteral("postBoxKeyword")) +
                               PatternSource::text(QStringLiteral("postBoxPlace")),
                           Regex::IgnoreCase);
    m_expression = expression;
}

bool PostBoxRecognizer::offerResult(const QString& box, const QString& zip, const QString& city,
                                    const QString& countryIso, const QString& country)
{
    if (!poBox.isNull())
        return false;
    poBox = StringUtil::trimToNull(box);
    poZip = StringUtil::trimToNull(zip);
    poCity = StringUtil::trimToNull(city);
    poCountryIso = StringUtil::trimToNull(countryIso);
    poCountry = StringUtil::trimToNull(country);
    return true;
}

void PostBoxRecognizer::parse(TextLines& lines)
{
    TextSegmentJoiner joiner(lines);
    const QString text = joiner.buildText();
    const RegexMatch m = m_expression->search(text, 0, this);
    if (!m.hasMatch())
        return;
    const QString box = StringUtil::trimToNull(m.captured(QStringLiteral("PO_BOX")));
    if (box.isNull() || !poBox.isNull())
        return;
    // "C.P. 76000 Querétaro": in Spanish the letters name the postal code
    // before its town, no box; a box's place has a code of its own
    if (m.captured(QStringLiteral("PO_ZIP")).isEmpty()) {
        static const auto postalCode =
            Regex::compile(QStringLiteral("(?<![\\p{L}])c\\.?[ ]?p\\.?[ ]*:?[ ]*\\d{5}[ ]+\\p{L}"), Regex::IgnoreCase);
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), m.capturedStart(QStringLiteral("PO_BOX")));
        const QString line = text.mid(m.capturedStart(0), lineEnd < 0 ? -1 : lineEnd - m.capturedStart(0));
        if (postalCode->find(line))
            return;
    }
    // The rules write the country as it stands before the ZIP ("D-", "CH-");
    // the record keeps an ISO code.
    QString iso = StringUtil::trimToNull(m.captured(QStringLiteral("PO_CTRY_ISO")));
    if (!iso.isNull()) {
        const QString code = ZipPrefixCountryTable::countryForPrefix(iso);
        if (!code.isNull())
            iso = code;
    }
    offerResult(box, m.captured(QStringLiteral("PO_ZIP")), m.captured(QStringLiteral("PO_CITY")), iso,
                m.captured(QStringLiteral("PO_CTRY")));
    poState = StringUtil::trimToNull(m.captured(QStringLiteral("PO_STATE")));
    RuleToken span;
    span.start = int(m.capturedStart(0));
    span.end = int(m.capturedEnd(0)) - 1;
    joiner.markRange(span, ClassifiedLine::PostBox);
}
