#pragma once

#include <QString>

/// Reduces markup to its words: blanks and tags ("<...>") separate the words,
/// the tags themselves are dropped.
class TagSpaceTokenizer {
public:
    /// How long one call may spend matching, in milliseconds.
    static constexpr qint64 DEADLINE_MS = 5000;

    /// The trimmed words of `text` joined with `separator` ("null" when the
    /// separator is absent). Absent text gives absent; a text that is empty
    /// after trimming is returned as it is. When the time runs out, the rest
    /// of the text counts as one word.
    static QString tokenize(const QString& text, const QString& separator);
};
