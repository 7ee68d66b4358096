/*
 * Joins lines into one search text and records the offsets of each, so that markRange() can turn a
 * match back into lines. buildText() must run first, since it refills the segments.
 */
#include "TextSegmentJoiner.h"

#include "TextLines.h"

QString TextSegmentJoiner::buildText()
{
    m_segments.clear();
    QString text;
    bool started = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const ClassifiedLine* line = m_lines.getLine(i);
        const bool undefined = line->isUndefined();
        if (!undefined && !started)
            continue;
        started = true;
        RuleToken segment;
        segment.lineIndex = i;
        segment.start = int(text.size());
        text += undefined ? line->getText() : QStringLiteral(" ");
        segment.end = int(text.size());
        text += QStringLiteral("\r\n");
        m_segments.push_back(segment);
    }
    return text;
}

void TextSegmentJoiner::markRange(const RuleToken& span, int code)
{
    for (const RuleToken& segment : m_segments) {
        // Both ends are inclusive: with segments 0-3 and 5-9, a span 3-5 marks both lines.
        if (segment.start <= span.end && span.start <= segment.end)
            m_lines.setCode(m_lines.getLine(segment.lineIndex), code);
    }
}
