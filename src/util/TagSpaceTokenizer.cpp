/*
 * Replaces the blanks and tags of a text with a chosen separator by searching for one separator
 * match after another and trimming what lies between. Empty pieces are skipped, so neighbouring
 * tags and blanks yield a single separator. The compiled pattern is shared by all calls, the
 * deadline belongs to one.
 */
#include "TagSpaceTokenizer.h"

#include "JavaString.h"
#include "Regex.h"

#include <QDateTime>

namespace {

// Each call carries its own deadline, so overlapping calls never shorten or
// stretch each other's time.
class CallDeadline : public StopCondition {
public:
    explicit CallDeadline(qint64 ms) : m_end(QDateTime::currentMSecsSinceEpoch() + ms) {}
    bool shouldStop() const override { return QDateTime::currentMSecsSinceEpoch() > m_end; }

private:
    qint64 m_end;
};

const Regex& separatorPattern()
{
    // The lazy quantifier ends a tag at the nearest ">", so "<b>x</b>" is two tags around x; a
    // greedy one would swallow the word.
    static const std::shared_ptr<const Regex> pattern = Regex::compile(QStringLiteral(" |<.*?>"));
    return *pattern;
}

} // namespace

QString TagSpaceTokenizer::tokenize(const QString& text, const QString& separator)
{
    if (text.isNull())
        return QString();
    const QString trimmed = JavaString::trim(text);
    if (trimmed.isEmpty())
        return trimmed;
    const QString sep = separator.isNull() ? QStringLiteral("null") : separator;
    const CallDeadline deadline(DEADLINE_MS);
    QString out;
    bool first = true;
    auto addPiece = [&](const QString& piece) {
        const QString word = JavaString::trim(piece);
        if (word.isEmpty())
            return;
        if (!first)
            out += sep;
        out += word;
        first = false;
    };
    qsizetype from = 0;
    while (from <= trimmed.size()) {
        const RegexMatch match = separatorPattern().search(trimmed, from, &deadline);
        if (!match.hasMatch())
            break;
        addPiece(trimmed.mid(from, match.capturedStart() - from));
        // The pattern never matches the empty text, so this always advances.
        from = qMax(match.capturedEnd(), match.capturedStart() + 1);
    }
    if (from < trimmed.size())
        addPiece(trimmed.mid(from));
    // A text made of tags alone yields no words; that result is empty, not absent.
    return out.isNull() ? QString("") : out;
}
