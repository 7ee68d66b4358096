#include "InputPartSplitter.h"

#include "AddressLineSplitter.h"
#include "LeadingQuoteRemover.h"
#include "PartSeparatorSplitter.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "util/StringUtil.h"

namespace {
QChar replacementFor(char16_t c)
{
    switch (c) {
    case 0x2013: case 0x2014: case 0x0085: case 0x0086: case 0x0087: case 0x0088: case 0x0095: case 0x009B:
    case 0x00A6: case 0x00AF: case 0x00B1: case 0x25CA: case 0x2660: case 0x2663: case 0x2665: case 0x2020:
    case 0x2021: case 0x203E:
        return QLatin1Char('-');
    case 0x00B7: case 0x00A0: case 0x2002: case 0x2003:
        return QLatin1Char(' ');
    case 0x00B8:
        return QLatin1Char(',');
    case 0x2022: case 0x2026:
        return QLatin1Char('.');
    case 0x2044:
        return QLatin1Char('/');
    default:
        return QChar(c);
    }
}

// Splits into lines; LF, CR and CR LF each end one.
QStringList readLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}
} // namespace

QString InputPartSplitter::replaceCharacters(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        // A soft hyphen or a zero-width joiner is invisible in the source:
        // as "-" or " " it would split "Mül\u00ADler" into two words.
        if (c.unicode() == 0x00AD || c.unicode() == 0x200D)
            continue;
        r += replacementFor(c.unicode());
    }
    return r;
}

QStringList InputPartSplitter::split(const QString& input, const PreferenceStore* store)
{
    if (input.isEmpty())
        return {};
    QString text = input;
    const QString choice = store ? store->getString(QStringLiteral("parser.part_separator")) : QString();
    if (!JavaString::trim(choice).isEmpty())
        text = AddressLineSplitter::splitLines(text, choice);

    QStringList list;
    for (const QString& raw : readLines(text)) {
        const QString line = JavaString::trim(raw);
        if (!line.isEmpty())
            list << line;
        else if (!list.isEmpty() && !list.last().isEmpty())
            list << QString(QLatin1String(""));
    }
    if (store && store->getBoolean(QStringLiteral("parser.flat_table")))
        list = PartSeparatorSplitter::split(list);
    list = LeadingQuoteRemover::removeFromLines(list);
    static const QString kEdgeChars = QStringLiteral(",/#\\-");
    for (QString& element : list)
        element = replaceCharacters(StringUtil::stripChars(element, kEdgeChars));
    return list;
}
