#include "HiddenPatternExtractor.h"

#include "Deadline.h"
#include "PatternSource.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"

#include <array>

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
    struct Answer {
        QString text;
        QString rest;
    };
    thread_local std::array<Answer, 8> recent;
    thread_local size_t next = 0;
    for (const Answer& a : recent)
        if (!a.text.isNull() && a.text == rest)
            return a.rest;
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
            if (!removed.isEmpty())
                rest = cutPrefix(rest, removed.size());
        }
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Cannot cut leading noise"), e);
    }
    rest = JavaString::trim(rest);
    if (rest.isEmpty())
        rest = QString();
    if (inTime) {
        recent[next] = Answer{trimmed, rest};
        next = (next + 1) % recent.size();
    }
    return rest;
}
