#pragma once

#include <QString>

// What the pattern engine's "." never takes. Over valid UTF-16 a run of
// ".*" stops only at CR and LF; a UTF-16 unit without its partner splits
// the text into pieces that the engine matches each on its own, so the
// shortcuts that stand in for a leading or a whole-line ".*" hold only for
// text without one (elsewhere the pattern itself decides).

inline bool isUnpairedSurrogate(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}

inline bool holdsUnpairedSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isUnpairedSurrogate(text, i))
            return true;
    return false;
}

inline bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

/// Valid UTF-16 without CR or LF: a ".*" can run across all of it.
inline bool isOneValidLine(const QString& text)
{
    for (const QChar c : text)
        if (isLineBreak(c))
            return false;
    return !holdsUnpairedSurrogate(text);
}
