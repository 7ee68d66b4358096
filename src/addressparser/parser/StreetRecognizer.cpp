/*
 * Turns undefined lines that match the street pattern into up to two street results, each split
 * into street and house number. parse() picks the pattern by mode, strips address labels, fills
 * the first free result and codes the line. addStreetText() takes the same way for a text handed
 * in directly, without a pattern test. A result is free as long as its street is null, so the
 * results fill in order.
 */
#include "StreetRecognizer.h"

#include "PatternSource.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"

namespace {

const QStringList& labels()
{
    static const QStringList list{QStringLiteral("anschrift:"), QStringLiteral("adresse:"), QStringLiteral("address:")};
    return list;
}

} // namespace

StreetRecognizer::StreetRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor))
{
    // Built once, not for every parse's step.
    static const std::shared_ptr<const Regex> general = PatternSource::compiled(QStringLiteral("street"));
    // The three groups opened here must be closed by the two pattern texts that follow.
    static const std::shared_ptr<const Regex> lineStart =
        Regex::compile(QStringLiteral("^(((") + PatternSource::text(QStringLiteral("streetLineStartBase")) +
                       PatternSource::text(QStringLiteral("streetLineStart")));
    m_general = general;
    m_lineStart = lineStart;
}

QString StreetRecognizer::stripLabels(const QString& text)
{
    QString t = JavaString::trim(text);
    bool changed = true;
    // Another pass runs after each cut because labels can be nested: "Adresse: Anschrift: Weg 5"
    // loses "Adresse:" in the first pass and "Anschrift:" in the second.
    while (changed && !t.isEmpty()) {
        changed = false;
        for (const QString& label : labels()) {
            if (t.startsWith(label, Qt::CaseInsensitive)) {
                t = JavaString::trim(t.mid(label.size()));
                changed = true;
            } else if (t.endsWith(label, Qt::CaseInsensitive)) {
                t = JavaString::trim(t.left(t.size() - label.size()));
                changed = true;
            }
        }
    }
    return t.isEmpty() ? QString() : t;
}

void StreetRecognizer::splitStreetAndNumber(const QString& text, StreetResult& result)
{
    // The whole text is the default street, so the early return below leaves a complete result.
    result.street = StringUtil::trimToNull(text);
    result.houseNumber = QString();
    const QString t = JavaString::trim(text);
    if (t.isEmpty() || t.at(0).isDigit())
        return;
    // The street part must end in something other than a digit, blank, slash or hyphen: "Hauptstr.
    // 12 a" gives "Hauptstr." and "12 a". A letter belongs to the number only if no other letter
    // follows it.
    static const auto trailing = Regex::compile(
        QStringLiteral("^(.*?[^\\d\\s/-])\\s*(\\d+(?: \\d+)*(?:\\s?\\p{L}(?!\\p{L}))?"
                       "(?:\\s*[-\\x{2013}/]\\s*\\d+(?:\\s?\\p{L}(?!\\p{L}))?)*)\\s*$"));
    const RegexMatch m = trailing->matchWhole(t);
    if (m.hasMatch()) {
        result.street = StringUtil::trimToNull(m.captured(1));
        result.houseNumber = StringUtil::trimToNull(m.captured(2));
        return;
    }
    // When more words follow the number, the first ASCII digit divides the text: "Hauptstr. 5 Hof"
    // gives "Hauptstr." and "5 Hof". Without a digit the street stays whole and the number null.
    int digit = -1;
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9')) {
            digit = i;
            break;
        }
    }
    if (digit > 0) {
        result.street = StringUtil::trimToNull(t.left(digit));
        result.houseNumber = StringUtil::trimToNull(t.mid(digit));
    }
}

StreetResult* StreetRecognizer::freeResult()
{
    if (street1Result.street.isNull())
        return &street1Result;
    if (street2Result.street.isNull())
        return &street2Result;
    return nullptr;
}

void StreetRecognizer::addStreetText(const QString& text)
{
    const QString c = stripLabels(text);
    StreetResult* target = freeResult();
    if (!c.isNull() && target)
        splitStreetAndNumber(c, *target);
}

void StreetRecognizer::parse(TextLines& lines)
{
    const Regex& expression = m_mode == 1 ? *m_lineStart : *m_general;
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        const QString text = line->getText();
        if (!expression.find(JavaString::toLowerCase(text), this))
            continue;
        const QString c = stripLabels(text);
        if (!c.isNull()) {
            if (StreetResult* target = freeResult())
                splitStreetAndNumber(c, *target);
        }
        // The line is coded even if both results are taken or only labels were left.
        lines.setCode(line, ClassifiedLine::Street);
    }
}
