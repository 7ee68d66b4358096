/*
 * Fills output lines greedily: text is collected up to the last line-break opportunity that still
 * fits, and a stretch without one is cut at the width. The wrapper keeps two offsets, the start of
 * the pending line and the last boundary seen, and moves the first up to the second after emitting
 * a piece. For "aaa bbb ccc" and width 7 the boundaries 4 and 8 fit but the end at 11 does not, so
 * "aaa bbb " is emitted and "ccc" remains.
 */
#include "TextWrap.h"

#include "JavaString.h"
#include "LogTextBuffer.h"

#include <QTextBoundaryFinder>

namespace {

// Length without the trailing blanks and control characters: a blank at a
// break opportunity is never part of the visible line.
qsizetype visibleLength(QStringView piece)
{
    qsizetype end = piece.size();
    while (end > 0 && piece[end - 1].unicode() <= 0x20)
        --end;
    return end;
}

class Wrapper {
public:
    Wrapper(const QString& text, int width, const QString& separator)
        : m_text(text), m_width(width), m_separator(separator.isNull() ? QStringLiteral("null") : separator),
          m_out(static_cast<int>(text.size() * 1.1) + 1)
    {
    }

    QString run()
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, m_text);
        finder.toStart();
        const qsizetype length = m_text.size();
        for (qsizetype next = finder.toNextBoundary(); next > 0 && next < length; next = finder.toNextBoundary()) {
            // With no boundary since the line start there is nowhere to break; the overlong
            // stretch waits for the next boundary and is then cut by emitPiece.
            if (tooLong(m_lineStart, next) && m_previous != m_lineStart) {
                emitPiece(m_text.mid(m_lineStart, m_previous - m_lineStart));
                m_lineStart = m_previous;
            }
            m_previous = next;
        }
        // The loop stops before the end of the text, so the end is tested here like one more
        // boundary.
        if (tooLong(m_lineStart, length) && m_previous != m_lineStart) {
            emitPiece(m_text.mid(m_lineStart, m_previous - m_lineStart));
            m_lineStart = m_previous;
        }
        QString rest = m_text.mid(m_lineStart);
        while (visibleLength(rest) > m_width) {
            m_out.append(true, rest.left(m_width));
            m_out.append(false, m_separator);
            rest = rest.mid(m_width);
            m_trim = true;
        }
        if (!rest.isEmpty())
            m_out.append(m_trim, rest);
        return m_out.toString();
    }

private:
    bool tooLong(qsizetype from, qsizetype to) const
    {
        return visibleLength(QStringView(m_text).mid(from, to - from)) > m_width;
    }

    void emitPiece(QString piece)
    {
        if (visibleLength(piece) <= m_width) {
            m_out.append(m_trim, piece);
            m_out.append(false, m_separator);
            m_trim = true;
            return;
        }
        // With width 4, ten characters give two closed lines and an open rest of two; eight give
        // two lines, both closed by a separator.
        while (piece.size() > m_width) {
            m_out.append(true, piece.left(m_width));
            m_out.append(false, m_separator);
            piece = piece.mid(m_width);
        }
        m_out.append(true, piece);
        if (piece.size() == m_width) {
            m_out.append(false, m_separator);
            m_trim = true;
        } else {
            m_trim = false; // the next piece continues this output line
        }
    }

    const QString& m_text;
    const int m_width;
    const QString m_separator;
    LogTextBuffer m_out;
    qsizetype m_lineStart = 0;
    qsizetype m_previous = 0;
    bool m_trim = true;
};

} // namespace

QString TextWrap::wrap(const QString& text, int width, const QString& lineSeparator)
{
    if (text.isNull() || width >= text.size())
        return text;
    // With a width of 0 the cutting loops would take nothing off the text and never end.
    return Wrapper(text, width < 1 ? 1 : width, lineSeparator).run();
}
