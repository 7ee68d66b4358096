/*
 * Strips a leading label or greeting from a line with one pattern search under a deadline, and
 * remembers recent answers per thread. A failed search costs only the cut: the error is logged and
 * the trimmed line comes back.
 */
#include "HiddenPatternExtractor.h"

#include "Deadline.h"
#include "PatternSource.h"
#include "RecentAnswers.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"


QString HiddenPatternExtractor::cutPrefix(const QString& text, qsizetype length)
{
    if (length >= text.size())
        return QStringLiteral("");
    return JavaString::trimLeading(text.mid(length));
}

QString HiddenPatternExtractor::cutLeadingNoise(const QString& text)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("HiddenPatternExtractor"));
    if (text.isNull())
        return QString();
    QString rest = JavaString::trim(text);
    if (rest.isEmpty())
        return QString();
    // The steps of a parse ask about the same lines again and again; each
    // thread keeps its last few answers (those its search gave in time).
    thread_local RecentAnswers<QString> recent;
    // The pointer tells whether an answer is known; the answer itself may be a null string, for a
    // line that was all noise.
    if (const QString* known = recent.find(rest))
        return *known;
    const QString trimmed = rest;
    bool inTime = false;
    try {
        static const std::shared_ptr<const Regex> pattern =
            Regex::compileRule(PatternSource::text(QStringLiteral("leadingNoise")), Regex::IgnoreCase);
        const Deadline deadline(2);
        const RegexMatch m = pattern->search(rest, 0, &deadline);
        inTime = !deadline.isExpired();
        if (m.hasMatch()) {
            const QString removed = m.captured(QStringLiteral("RM"));
            // Only the length of "RM" is used, so the group has to capture from the very start of
            // the line. With "Name:" captured from "Name: Anna", five characters and the blank go,
            // leaving "Anna".
            if (!removed.isEmpty())
                rest = cutPrefix(rest, removed.size());
        }
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Cannot cut leading noise"), e);
    }
    rest = JavaString::trim(rest);
    if (rest.isEmpty())
        rest = QString();
    // The key is the text before the cut, the same form find() asks with. A search that ran out of
    // time is not kept, so a later call can try again.
    if (inTime)
        recent.add(trimmed, rest);
    return rest;
}
