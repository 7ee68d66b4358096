/*
 * Cuts a labelled value out of pasted form text and stores it. extractAfterLabel finds the value,
 * and ValueExtractor writes it to the record unchanged; runStepOnValue and quietMonitor serve
 * extractors that send the value through a recognition step first.
 */
#include "FieldExtractor.h"

#include "ParserStep.h"
#include "ProgressMonitor.h"
#include "TextLines.h"
#include "addressparser/model/AddressVO.h"
#include "util/AssertUtil.h"
#include "util/JavaString.h"

QString FieldExtractor::extractAfterLabel(const QString& input, const QStringList* identifiers,
                                          const QStringList* stopIdentifiers) const
{
    if (!identifiers)
        AssertUtil::fail(QStringLiteral("Value of Identifier is null."));
    if (input.isNull())
        return QString();
    const QString text = JavaString::trim(input);
    if (text.isEmpty())
        return QString();
    qsizetype start = -1;
    // The order of the list decides, not the position in the text: a later identifier is tried
    // only when the earlier ones do not occur at all.
    for (const QString& id : *identifiers) {
        if (id.isEmpty())
            continue;
        const qsizetype at = text.indexOf(id);
        if (at >= 0) {
            start = at + id.size();
            break;
        }
    }
    if (start < 0)
        return QString();
    qsizetype end = text.size();
    if (stopIdentifiers) {
        for (const QString& stop : *stopIdentifiers) {
            if (stop.isEmpty())
                continue;
            // For "PLZ: 12345 Ort: Bonn" with the label "PLZ:" and the stop "Ort:", start is 4 and
            // at is 11; the blank at 10 lets the stop count, and "12345" remains. A stop word
            // inside another word is passed over, and the next one in the list is tried.
            const qsizetype at = text.indexOf(stop, start);
            if (at > 0 && JavaString::isWhitespace(text.at(at - 1))) {
                end = at;
                break;
            }
        }
    }
    return JavaString::trim(text.mid(start, end - start));
}

const std::shared_ptr<ProgressMonitor>& FieldExtractor::quietMonitor()
{
    static const std::shared_ptr<ProgressMonitor> monitor = std::make_shared<SimpleProgressMonitor>();
    return monitor;
}

bool FieldExtractor::runStepOnValue(const QString& value, const std::shared_ptr<ParserStep>& step)
{
    // Shared ownership keeps the lines alive for a worker that outlasts the time limit. After a
    // false the caller must not read the step's results, since that worker may still be writing
    // them.
    auto lines = std::make_shared<TextLines>();
    lines->setLines({value});
    ParserStep::runWithTimeLimit(lines, step);
    return step->isCompleted();
}

bool ValueExtractor::extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                             AddressVO& record, const QString& fieldKey)
{
    const QString value = extractAfterLabel(text, identifiers, stopIdentifiers);
    if (value.isNull())
        return false;
    record.setField(value, fieldKey);
    return true;
}
