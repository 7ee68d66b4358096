/*
 * Prepares pasted text in stages that work on plain string lists: cutting into lines, dropping
 * lines of mere punctuation, and counting which separator occurs in the most lines. No state is
 * kept between calls.
 */
#include "TextLineCleaner.h"

#include "util/JavaString.h"
#include "util/Regex.h"

const QStringList& TextLineCleaner::separators()
{
    static const QStringList s{QStringLiteral(":"), QStringLiteral("-"), QStringLiteral("=")};
    return s;
}

QStringList TextLineCleaner::splitLines(const QString& text)
{
    QStringList out;
    const QString t = JavaString::trim(text);
    if (t.isEmpty())
        return out;
    for (const QString& piece : t.split(QLatin1Char('\n'))) {
        // Only "\n" splits; trimming also removes the "\r" that a "\r\n" break leaves behind.
        const QString line = JavaString::trim(piece);
        if (!line.isEmpty())
            out += line;
    }
    return out;
}

QStringList TextLineCleaner::keepLinesWithLetterOrDigit(const QStringList& lines)
{
    if (lines.isEmpty())
        return lines;
    static const std::shared_ptr<const Regex> letterOrDigit = Regex::compileRule(QStringLiteral("[\\p{L}0-9]"));
    QStringList out;
    for (const QString& line : lines)
        if (letterOrDigit->find(line))
            out += line;
    return out;
}

QString TextLineCleaner::countSeparatorLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return QString();
    QString best;
    int bestCount = 0;
    for (const QString& separator : separators()) {
        int count = 0;
        for (const QString& line : lines)
            if (line.contains(separator))
                ++count;
        // A line counts once per separator. For "Tel: 030-12" and "Fax: 030-13" both ":" and "-"
        // reach 2, and ":" stays because only a higher count replaces it.
        if (count > bestCount) {
            bestCount = count;
            best = separator;
        }
    }
    return best;
}
