/*
 * Rewrites a rule document by text position and checks the result by reading it back. The "def"
 * and "re" elements are located in the raw text and their contents replaced there, so that
 * everything between them is copied character for character. For each rule, the pattern that would
 * be compiled from the new document is then compared with the one compiled from the source. A rule
 * that differs is put back in rule syntax and the whole document is checked a second time. Any
 * failure returns early with a reason in the problems and no document.
 */
#include "RuleSyntaxTranslator.h"

#include "RuleFileReader.h"
#include "util/JavaString.h"
#include "util/Regex.h"
#include "util/XmlMemento.h"

#include <vector>

namespace {

// Stand-ins for macro references while a pattern is translated: characters
// of the private-use area, which no rule uses, around the reference's number.
constexpr char16_t kOpen = 0xE000;
constexpr char16_t kClose = 0xE001;

// The leading space parts it from the tag name or the last attribute, since it is inserted right
// before the start tag's ">".
const QString kEngineAttribute = QStringLiteral(" syntax=\"engine\"");

/// Where a "def" or "re" element lies in the raw document.
struct ElementSpan {
    // True for "re", false for "def".
    bool isRule = false;
    qsizetype start = 0;        // of "<"
    qsizetype startTagEnd = 0;  // of the start tag's ">"
    qsizetype contentEnd = 0;   // of the end tag's "<"
    qsizetype end = 0;          // after the end tag
};

// The character after the name is checked too, so that "<default>" is not taken for a "def"
// element. The position is that of the "<".
bool startsElement(const QString& text, qsizetype at, QLatin1String name)
{
    if (text.mid(at + 1, name.size()) != name)
        return false;
    const qsizetype after = at + 1 + name.size();
    return after < text.size() && (text[after] == QLatin1Char(' ') || text[after] == QLatin1Char('>') ||
                                   text[after] == QLatin1Char('\t') || text[after] == QLatin1Char('/'));
}

/// The "def" and "re" elements of the raw document in document order, or
/// false when one is not a plain start tag, text and end tag.
bool findElements(const QString& text, std::vector<ElementSpan>* spans)
{
    qsizetype i = 0;
    while ((i = text.indexOf(QLatin1Char('<'), i)) >= 0) {
        // Comments are skipped whole, so a rule that is commented out is neither counted nor
        // rewritten.
        if (text.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype close = text.indexOf(QLatin1String("-->"), i + 4);
            if (close < 0)
                return false;
            i = close + 3;
            continue;
        }
        const bool def = startsElement(text, i, QLatin1String("def"));
        const bool re = !def && startsElement(text, i, QLatin1String("re"));
        if (!def && !re) {
            // Moves on by one character only, so elements nested in other tags, such as the root,
            // are still found.
            ++i;
            continue;
        }
        ElementSpan span;
        span.isRule = re;
        span.start = i;
        qsizetype j = i + 1;
        QChar quote;
        // A ">" inside a quoted attribute value does not end the tag. The quote holds the
        // character that opened the value, so the other kind of quote may stand inside it.
        while (j < text.size() && (!quote.isNull() || text[j] != QLatin1Char('>'))) {
            if (!quote.isNull() && text[j] == quote)
                quote = QChar();
            else if (quote.isNull() && (text[j] == QLatin1Char('"') || text[j] == QLatin1Char('\'')))
                quote = text[j];
            ++j;
        }
        // An unclosed tag or one that closes itself has no content to replace.
        if (j >= text.size() || text[j - 1] == QLatin1Char('/'))
            return false;
        span.startTagEnd = j;
        const QString endTag = re ? QStringLiteral("</re>") : QStringLiteral("</def>");
        span.contentEnd = text.indexOf(endTag, j + 1);
        // The first "<" after the start tag has to be the end tag. This turns down nested
        // elements, comments and CDATA sections, whose markup would be lost when the content is
        // written again as plain text.
        if (span.contentEnd < 0 || text.indexOf(QLatin1Char('<'), j + 1) != span.contentEnd)
            return false;
        span.end = span.contentEnd + endTag.size();
        spans->push_back(span);
        i = span.end;
    }
    return true;
}

// Makes a translated pattern fit to stand as element content again. The "&" has to go first: done
// second, it would turn a fresh "&lt;" into "&amp;lt;".
QString escapeText(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return out;
}

// Macros are expanded only for redef="true", in any letter case; a null or empty value means no.
bool expands(const Memento& re)
{
    return re.getString(QStringLiteral("redef")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

/// The pattern the program compiles for a rule element, in engine syntax.
QString compiledForm(const Memento& re, const QList<std::pair<QString, QString>>& definitions)
{
    QString pattern = JavaString::trim(re.getTextData());
    // Expansion comes before translation, so in a rule in rule syntax the macro text is translated
    // along with the pattern around it. An engine rule is returned right after expansion, so its
    // macros must already be in engine syntax.
    if (expands(re))
        pattern = RuleFileReader::expandDefinitions(pattern, definitions);
    if (re.getString(QStringLiteral("syntax")) == QLatin1String("engine"))
        return pattern;
    return Regex::translateRuleSyntax(pattern);
}

} // namespace

// Takes each reference out, translates the rest in one piece and puts the references back, so the
// translation sees the whole pattern without touching the macro names. "a{$X}b{$Y}" is translated
// as "a", mark 0, "b", mark 1.
QString RuleSyntaxTranslator::translateKeepingMacros(const QString& pattern)
{
    // A pattern that already holds one of the marks could not be restored without doubt, so it is
    // translated as it stands, references included.
    if (pattern.contains(QChar(kOpen)) || pattern.contains(QChar(kClose)))
        return Regex::translateRuleSyntax(pattern);
    // A reference is "{$" and a name of letters, digits, "_", "-" or "."
    // closed by "}"; a macro named otherwise is caught by the check of
    // the whole document.
    const auto nameChar = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
    };
    QStringList references;
    QString shielded;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const qsizetype at = pattern.indexOf(QLatin1String("{$"), i);
        if (at < 0) {
            shielded += QStringView(pattern).mid(i);
            break;
        }
        qsizetype close = at + 2;
        while (close < pattern.size() && nameChar(pattern[close]))
            ++close;
        // No name, or no "}" right after it: in "{$a b}" the "{$" is copied as ordinary text and
        // the search goes on behind it.
        if (close == at + 2 || close >= pattern.size() || pattern[close] != QLatin1Char('}')) {
            shielded += QStringView(pattern).mid(i, at + 2 - i);
            i = at + 2;
            continue;
        }
        shielded += QStringView(pattern).mid(i, at - i);
        // The number is the reference's index in the list, and the mark on either side keeps 1
        // from being found inside 12. A macro used twice gets two numbers.
        shielded += QChar(kOpen) + QString::number(references.size()) + QChar(kClose);
        references.append(pattern.mid(at, close + 1 - at));
        i = close + 1;
    }
    QString out = Regex::translateRuleSyntax(shielded);
    for (qsizetype k = references.size() - 1; k >= 0; --k)
        out.replace(QChar(kOpen) + QString::number(k) + QChar(kClose), references.at(k));
    return out;
}

// Begins with every rule translated and takes back only those that the comparison turns down.
RuleSyntaxTranslator::Result RuleSyntaxTranslator::translate(const QString& document)
{
    Result result;
    std::shared_ptr<XmlMemento> source;
    try {
        source = XmlMemento::createReadRoot(document);
    } catch (const std::exception& e) {
        result.problems.append(QStringLiteral("not a rule document: ") + QString::fromUtf8(e.what()));
        return result;
    }
    std::vector<ElementSpan> spans;
    if (!findElements(document, &spans)) {
        result.problems.append(QStringLiteral("a macro or rule is not a plain element of text"));
        return result;
    }
    const QList<MementoPtr> sourceRules = source->getChildren(QStringLiteral("re"));
    const QList<std::pair<QString, QString>> sourceDefinitions = RuleFileReader::collectDefinitions(*source);

    // The elements as the reader sees them, each read on its own.
    std::vector<MementoPtr> elements;
    for (const ElementSpan& span : spans) {
        try {
            // Filled in step with the spans, so an index means the same element in both lists.
            elements.push_back(XmlMemento::createReadRoot(document.mid(span.start, span.end - span.start)));
        } catch (const std::exception& e) {
            result.problems.append(QStringLiteral("an element does not read on its own: ") + QString::fromUtf8(e.what()));
            return result;
        }
    }

    // Macros first, all translated; then each rule, translated where its
    // expanded pattern comes out as the program makes it from the source.
    auto rewrite = [&](const std::vector<bool>& translateRule) {
        // Walks the spans once; "last" is the first source position not yet copied, and "rule"
        // counts only the "re" elements, as the flags passed in do.
        QString out;
        qsizetype last = 0;
        qsizetype rule = 0;
        for (size_t k = 0; k < spans.size(); ++k) {
            const ElementSpan& span = spans[k];
            const bool translated = !span.isRule || translateRule[size_t(rule)];
            // Copies up to the start tag's ">" but not the sign itself, so that the attribute can
            // go in before it is written.
            out += QStringView(document).mid(last, span.startTagEnd - last);
            if (span.isRule && translated)
                out += kEngineAttribute;
            out += QLatin1Char('>');
            if (translated)
                out += escapeText(translateKeepingMacros(elements[k]->getTextData()));
            else
                out += QStringView(document).mid(span.startTagEnd + 1, span.contentEnd - span.startTagEnd - 1);
            // Left at the end tag, which is copied with the text before the next element, or with
            // the rest of the document after the loop.
            last = span.contentEnd;
            if (span.isRule)
                ++rule;
        }
        out += QStringView(document).mid(last);
        return out;
    };

    qsizetype ruleCount = 0;
    for (const ElementSpan& span : spans)
        ruleCount += span.isRule ? 1 : 0;
    // From here on rules are paired by position, so the elements found in the raw text and those
    // the parser found must be equal in number.
    if (ruleCount != sourceRules.size()) {
        result.problems.append(QStringLiteral("the rules found do not match the document's"));
        return result;
    }
    std::vector<bool> translateRule(size_t(ruleCount), true);
    QString candidate = rewrite(translateRule);
    // The first pass checks the document with all rules translated, the second the one with the
    // rejected rules put back. The macros are the same in both, so a rule that matched in the
    // first matches again.
    for (int pass = 0; pass < 2; ++pass) {
        std::shared_ptr<XmlMemento> engine;
        try {
            engine = XmlMemento::createReadRoot(candidate);
        } catch (const std::exception& e) {
            result.problems.append(QStringLiteral("the rewritten document does not read: ") + QString::fromUtf8(e.what()));
            return result;
        }
        const QList<std::pair<QString, QString>> engineDefinitions = RuleFileReader::collectDefinitions(*engine);
        const QList<MementoPtr> engineRules = engine->getChildren(QStringLiteral("re"));
        if (engineRules.size() != ruleCount) {
            result.problems.append(QStringLiteral("the rewritten document has other rules"));
            return result;
        }
        bool changed = false;
        QStringList mismatches;
        for (qsizetype r = 0; r < ruleCount; ++r) {
            const QString wanted = compiledForm(*sourceRules.at(r), sourceDefinitions);
            if (compiledForm(*engineRules.at(r), engineDefinitions) == wanted)
                continue;
            // A first mismatch only sends the rule back to rule syntax; that form is judged in the
            // next pass.
            if (translateRule[size_t(r)]) {
                translateRule[size_t(r)] = false;
                changed = true;
            } else {
                // A rule left in rule syntax still takes in macros that are already in engine
                // syntax and translates them once more. If that changes the pattern, neither form
                // keeps the meaning and the document is given up.
                const QString nr = sourceRules.at(r)->getString(QStringLiteral("nr"));
                mismatches.append(QStringLiteral("rule ") + (nr.isNull() ? QString::number(r + 1) : nr) +
                                  QStringLiteral(" cannot keep its meaning with translated macros"));
            }
        }
        if (!mismatches.isEmpty()) {
            result.problems = mismatches;
            return result;
        }
        // Nothing was taken back, so the candidate just compared is the one to hand out.
        if (!changed)
            break;
        candidate = rewrite(translateRule);
        // A candidate built in the last pass would go out unchecked, so it is refused.
        if (pass == 1) {
            result.problems.append(QStringLiteral("the rewritten rules do not settle"));
            return result;
        }
    }
    for (bool t : translateRule)
        (t ? result.translatedRules : result.keptRules) += 1;
    // Set only here, so it stays null on every early return.
    result.document = candidate;
    return result;
}
