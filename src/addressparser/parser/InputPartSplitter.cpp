#include "InputPartSplitter.h"

#include "LabelledLines.h"

#include "AddressLineSplitter.h"
#include "EmailRecognizer.h"
#include "ForeignLineFilter.h"
#include "LeadingQuoteRemover.h"
#include "OrderSectionFilter.h"
#include "PartSeparatorSplitter.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "util/Regex.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <vector>

namespace {
QChar replacementFor(char16_t c)
{
    switch (c) {
    case 0x2010: case 0x2011: case 0x2012: case 0x2212: case 0xFE63: case 0xFF0D:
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
// A cell that holds nothing but a phone number: digits with the usual
// marks, and more digits than a ZIP code has.
bool isNumberCell(const QString& cell)
{
    int digits = 0;
    for (const QChar c : cell) {
        if (c.isDigit())
            ++digits;
        else if (!(c == QLatin1Char(' ') || c == QLatin1Char('+') || c == QLatin1Char('(') || c == QLatin1Char(')') ||
                   c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            return false;
    }
    return digits >= 6;
}

QStringList cellsOf(const QString& row, const QString& separator)
{
    QStringList cells = row.split(separator);
    while (!cells.isEmpty() && JavaString::trim(cells.last()).isEmpty())
        cells.removeLast();
    for (QString& cell : cells)
        cell = JavaString::trim(cell);
    return cells;
}
} // namespace

QString InputPartSplitter::firstRecordOfTable(const QString& text, const QString& separator)
{
    if (text.isEmpty() || separator.isEmpty())
        return text;
    QStringList rows;
    for (const QString& line : readLines(text)) {
        const QString row = JavaString::trim(line);
        if (row.isEmpty())
            continue;
        if (!row.contains(separator))
            return text;
        rows << row;
    }
    if (rows.size() < 2)
        return text;
    std::vector<QStringList> cells;
    for (const QString& row : rows)
        cells.push_back(cellsOf(row, separator));
    const qsizetype width = cells.back().size();
    if (width < 3)
        return text;
    for (size_t r = 1; r < cells.size(); ++r)
        if (cells[r].size() != width)
            return text;
    // The first row may be a heading of another width.
    const size_t firstData = cells.front().size() == width ? 0 : 1;
    for (qsizetype column = 0; column < width; ++column) {
        std::vector<size_t> numbered;
        for (size_t r = firstData; r < cells.size(); ++r)
            if (isNumberCell(cells[r].at(column)))
                numbered.push_back(r);
        if (numbered.size() >= 2) {
            static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("InputPartSplitter"));
            LOG->info(QStringLiteral("The input is a table of ") + QString::number(cells.size() - firstData) +
                      QStringLiteral(" rows; its first record is parsed"));
            return rows.at(int(numbered.front()));
        }
    }
    return text;
}

QString InputPartSplitter::replaceCharacters(const QString& text)
{
    // Most lines hold none of these characters: they are returned as they
    // are (an absent text still comes back as the empty one).
    const auto changes = [](QChar c) {
        return c.unicode() == 0x00AD || c.unicode() == 0x200D || replacementFor(c.unicode()) != c;
    };
    if (!text.isNull() && std::none_of(text.cbegin(), text.cend(), changes))
        return text;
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

QString InputPartSplitter::splitKeepingProse(const QString& text)
{
    // A line of running text stays whole: cut at its commas and brackets
    // its pieces would read as lines of a block, and the phone and e-mail
    // steps could no longer tell its numbers for another person's.
    QStringList out, block;
    const auto flush = [&out, &block] {
        if (!block.isEmpty())
            out << AddressLineSplitter::splitLines(block.join(QLatin1Char('\n')), QStringLiteral("<AUTO>"));
        block.clear();
    };
    // Dashes, pipes, bullets and middle dots between blanks separate the
    // fields of a one-line imprint, however many words it has.
    static const std::shared_ptr<const Regex> fieldSeparator =
        Regex::compile(QStringLiteral("[ ][-\\x{2013}\\x{2014}|\\x{00B7}\\x{2022}][ ]"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (EmailRecognizer::isProseLine(line) && !fieldSeparator->find(line)) {
            flush();
            out << line;
        } else {
            block << line;
        }
    }
    flush();
    return out.join(QLatin1Char('\n'));
}

QStringList InputPartSplitter::split(const QString& input, const PreferenceStore* store)
{
    if (input.isEmpty())
        return {};
    QString text = input;
    // Labelled fields become "Label: value" lines before any separator cuts
    // them: a table row or a vCard property holds the separators the
    // automatic split cuts at. The web-form extraction, when on, reads the
    // text as pasted.
    QStringList rawLines = text.split(QLatin1Char('\n'));
    if (!store || !store->getBoolean(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED")))
        rawLines = LabelledLines::normalize(rawLines);
    // Whole sections that are not the contact's go before any separator
    // cuts their lines apart ("2021 – heute Analyst" is one history entry).
    QStringList kept;
    for (const QString& line : rawLines)
        if (!line.isNull())
            kept << JavaString::trim(line);
    kept = ForeignLineFilter::dropForeignLines(OrderSectionFilter::dropDeliverySection(kept));
    text = kept.join(QLatin1Char('\n'));
    const QString choice = store ? store->getString(QStringLiteral("parser.part_separator")) : QString();
    if (!JavaString::trim(choice).isEmpty()) {
        const QString separator = AddressLineSplitter::fixedSeparator(choice);
        if (!separator.isNull())
            text = firstRecordOfTable(text, separator);
        text = choice == QLatin1String("<AUTO>") ? splitKeepingProse(text) : AddressLineSplitter::splitLines(text, choice);
    }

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
