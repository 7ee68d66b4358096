#pragma once

#include <QStringConverter>
#include <QStringList>

class QIODevice;

/// Writes lists of lines to a byte stream, each line ended by CR LF (also
/// the last). The caller owns the stream; the writer never closes it.
class CrlfLineWriter {
public:
    /// Encodes with the named encoding (e.g. "UTF-8", "ISO-8859-1",
    /// "UTF-16LE"); an unknown name throws IllegalArgumentException.
    CrlfLineWriter(QIODevice& out, const QString& encodingName);
    /// Encodes with UTF-8, the platform's default here.
    explicit CrlfLineWriter(QIODevice& out);

    /// One write of all lines, then a flush. An absent line is written as
    /// "null". Throws IOException when the stream does not take the bytes.
    void writeLines(const QStringList& lines);

private:
    QIODevice& m_out;
    QStringConverter::Encoding m_encoding;
};
