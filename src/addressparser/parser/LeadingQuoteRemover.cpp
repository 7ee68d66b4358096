/*
 * Cuts one leading run of quote marks from a text, then judges what is left; the list version does
 * this line by line.
 */
#include "LeadingQuoteRemover.h"

#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/Regex.h"
#include "util/StringUtil.h"

QString LeadingQuoteRemover::removeLeadingQuotes(const QString& text)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("LeadingQuoteRemover"));
    QString t = JavaString::trim(text);
    if (t.isEmpty())
        return QString();
    try {
        static const QStringList markers{QStringLiteral(">"), QStringLiteral("&gt;"), QStringLiteral("|"),
                                         QStringLiteral(","), QStringLiteral(";")};
        bool quoted = false;
        for (const QString& marker : markers)
            if (t.startsWith(marker))
                quoted = true;
        if (quoted) {
            // The pattern is not anchored and also matches a blank, so it may run only when a
            // marker opens the text; otherwise "Max Muster" would lose its inner blank. "> > |Max"
            // becomes "Max" in one go.
            static const std::shared_ptr<const Regex> run = Regex::compile(QStringLiteral("(>| |&gt;|\\||,|;)+"));
            const RegexMatch m = run->search(t);
            if (m.hasMatch())
                t = t.left(m.capturedStart()) + t.mid(m.capturedEnd());
        }
        // Tested after the marks are gone, so a quoted separator such as "> ----" is dropped too.
        if (t.startsWith(QLatin1String("---")))
            t = QStringLiteral("");
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Exception while removeing leading tags.\nEx="), e);
    }
    return StringUtil::trimToNull(t);
}

QStringList LeadingQuoteRemover::removeFromLines(const QStringList& lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString& element : lines) {
        // Blank lines bypass the cleaning, which would turn them into null and drop them.
        if (element.isNull() || JavaString::trim(element).isEmpty()) {
            out += element;
            continue;
        }
        const QString cleaned = removeLeadingQuotes(element);
        if (!cleaned.isNull())
            out += cleaned;
    }
    return out;
}
