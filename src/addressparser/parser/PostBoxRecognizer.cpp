#include "PostBoxRecognizer.h"

#include "PatternSource.h"
#include "TextSegmentJoiner.h"
#include "ZipStateTables.h"
#include "util/StringUtil.h"

PostBoxRecognizer::PostBoxRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor))
{
    // Built once: a step is made for every parse, and the pattern is long
    // enough that joining and looking it up each time shows.
    static const std::shared_ptr<const Regex> expression = Regex::compileRule(
        PatternSource::text(QStringLiteral("postBoxKeyword")) + PatternSource::text(QStringLiteral("postBoxPlace")),
        Regex::IgnoreCase);
    m_expression = expression;
}

namespace {
// Where no "." of the engine reaches across: a line break, or a UTF-16 unit
// without its partner (the engine matches nothing over one).
bool breaksLine(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
        return true;
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}
} // namespace

PostBoxRecognizer::Found PostBoxRecognizer::findBox(const QString& text) const
{
    // The box is the last keyword with its place on the first line that has
    // one, and the match reaches back to that line's start. Searching
    // "anything, then a keyword" would retry the whole line from every
    // position; instead the keyword's first match fixes the line, later
    // matches on it move to the last keyword, and the line's start is
    // looked up. A keyword starts with a letter, so no match starts on a
    // line break.
    Found found;
    RegexMatch m = m_expression->search(text, 0, this);
    if (!m.hasMatch())
        return found;
    qsizetype start = m.capturedStart(0);
    qsizetype lineEnd = start;
    while (lineEnd < text.size() && !breaksLine(text, lineEnd))
        ++lineEnd;
    while (start > 0 && !breaksLine(text, start - 1))
        --start;
    for (;;) {
        RegexMatch later = m_expression->search(text, m.capturedStart(0) + 1, this);
        if (!later.hasMatch() || later.capturedStart(0) >= lineEnd)
            break;
        m = later;
    }
    found.match = m;
    found.start = start;
    return found;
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
    const Found found = findBox(text);
    const RegexMatch& m = found.match;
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
        const QString line = text.mid(found.start, lineEnd < 0 ? -1 : lineEnd - found.start);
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
    span.start = int(found.start);
    span.end = int(m.capturedEnd(0)) - 1;
    joiner.markRange(span, ClassifiedLine::PostBox);
}
