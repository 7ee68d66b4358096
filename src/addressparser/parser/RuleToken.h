#pragma once

/// A span of the text the rules search. A line segment ends just after its
/// line's text; a match span ends at the match's last character.
struct RuleToken {
    /// Index of the text line; 0 for a token bound to no line.
    int lineIndex = 0;
    int start = 0;
    int end = 0;
};
