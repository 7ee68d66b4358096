#pragma once

#include <QIODevice>
#include <QString>

/// Reads a vCard text as logical lines: folded lines (a break followed by a
/// blank or tab) are joined, and inside a quoted-printable value a soft
/// break ("=" before a two-character break) joins the next line. Any single
/// break character or pair ends a line; a blank line (three break
/// characters in a row, or two pairs) comes back as an empty line.
class UnfoldingLineReader {
public:
    /// Characters decoded with the named encoding; throws
    /// UnsupportedEncodingException when no converter knows it.
    UnfoldingLineReader(QIODevice& in, const QString& encodingName);
    /// Characters decoded by the file-text rule (UTF-8, else Windows-1252).
    explicit UnfoldingLineReader(QIODevice& in);

    bool hasMore() const { return m_more; }
    /// The next logical line; at the end of the text whatever was gathered
    /// (possibly ""), and hasMore() turns false.
    QString readLine();

    /// The one-character look-ahead; -1 stands for the end of the text.
    int readChar();
    void unread(int c);

private:
    void load();

    QIODevice& m_in;
    QString m_encoding;
    QString m_text;
    qsizetype m_pos = 0;
    bool m_loaded = false;
    int m_pushedBack = -1;
    bool m_hasPushedBack = false;
    bool m_more = true;
};
