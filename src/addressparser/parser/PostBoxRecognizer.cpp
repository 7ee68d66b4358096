#include "PostBoxRecognizer.h"

#include "DotBarrier.h"
#include "PatternSource.h"
#include "TextSegmentJoiner.h"
#include "ZipStateTables.h"
#include "util/StringUtil.h"

namespace {
QString boxPatternText()
{
    return PatternSource::text(QStringLiteral("postBoxKeyword")) + PatternSource::text(QStringLiteral("postBoxPlace"));
}
} // namespace

PostBoxRecognizer::PostBoxRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor))
{
    // Built once: a step is made for every parse, and the pattern is long
    // enough that joining and looking it up each time shows.
    static const std::shared_ptr<const Regex> expression = Regex::compileRule(boxPatternText(), Regex::IgnoreCase);
    m_expression = expression;
}

namespace {
// Where the first line (ended by CR or LF) that holds a decimal digit starts;
// -1 where none does. The engine itself finds the digit, so that a digit is
// what its \d takes.
qsizetype firstDigitLineStart(const QString& text, const StopCondition* stop)
{
    static const std::shared_ptr<const Regex> digit = Regex::compile(QStringLiteral("\\d"));
    const RegexMatch d = digit->search(text, 0, stop);
    if (!d.hasMatch())
        return -1;
    qsizetype start = d.capturedStart();
    while (start > 0 && !isLineBreak(text.at(start - 1)))
        --start;
    return start;
}
} // namespace

PostBoxRecognizer::Found PostBoxRecognizer::findBox(const QString& text) const
{
    // The box is the last keyword with its place on the first line that has
    // one, and the match reaches back to that line's start, as the pattern
    // framed by a leading "any text" finds it. That form retries a line
    // from its end for every start; over valid text the keyword's matches
    // are searched in order instead: a keyword starts with a letter, so the
    // first match fixes the line, the last match that starts on it wins,
    // and the line's start is looked up.
    Found found;
    if (holdsUnpairedSurrogate(text)) {
        static const std::shared_ptr<const Regex> framed =
            Regex::compileRule(QStringLiteral(".*") + boxPatternText(), Regex::IgnoreCase);
        found.match = framed->search(text, 0, this);
        found.start = found.match.capturedStart(0);
        return found;
    }
    // The box number follows its keyword on the keyword's line, and neither
    // holds a line break: no match starts on a line without a digit.
    const qsizetype from = firstDigitLineStart(text, this);
    if (from < 0)
        return found;
    RegexMatch m = m_expression->search(text, from, this);
    if (!m.hasMatch())
        return found;
    qsizetype start = m.capturedStart(0);
    while (start > 0 && !isLineBreak(text.at(start - 1)))
        --start;
    qsizetype lineEnd = m.capturedStart(0);
    while (lineEnd < text.size() && !isLineBreak(text.at(lineEnd)))
        ++lineEnd;
    // A later box on the line needs a keyword on it: looked for in the rest
    // of the line alone before the whole pattern searches on.
    static const std::shared_ptr<const Regex> keyword =
        Regex::compileRule(PatternSource::text(QStringLiteral("postBoxKeyword")), Regex::IgnoreCase);
    const QString line = text.left(lineEnd);
    for (;;) {
        const qsizetype next = m.capturedStart(0) + 1;
        if (!keyword->search(line, next, this).hasMatch())
            break;
        RegexMatch later = m_expression->search(text, next, this);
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
