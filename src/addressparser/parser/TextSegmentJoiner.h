#pragma once

#include "RuleToken.h"

#include <QString>
#include <vector>

class TextLines;

/// The text the rules search: the unclassified lines from the first one on,
/// each on a line of its own ("\r\n" after each), classified lines in between
/// as a single blank so a rule can run across them. Remembers where each
/// line stands so the lines a match covers can be classified.
class TextSegmentJoiner {
public:
    explicit TextSegmentJoiner(TextLines& lines) : m_lines(lines) {}

    /// Gives every line whose segment overlaps the span the code.
    void markRange(const RuleToken& span, int code);
    QString buildText();
    const std::vector<RuleToken>& segments() const { return m_segments; }

private:
    TextLines& m_lines;
    std::vector<RuleToken> m_segments;
};
