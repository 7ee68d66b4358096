/*
 * Joins the lines into one text, encodes it in one go and pushes the bytes to the device until all
 * are taken. The encoding name is settled in the constructor, so a bad name fails before anything
 * is written.
 */
#include "CrlfLineWriter.h"

#include "KvException.h"

#include <QFileDevice>
#include <QIODevice>
#include <QStringEncoder>

namespace {
QStringConverter::Encoding encodingFor(const QString& name)
{
    const QString n = name.toUpper();
    // Short spellings of encoding names that older settings files may carry.
    if (n == QLatin1String("8859_1") || n == QLatin1String("ISO8859_1"))
        return QStringConverter::Latin1;
    if (n == QLatin1String("UTF8"))
        return QStringConverter::Utf8;
    // Big-endian and without a byte-order mark, because writeLines makes its encoder without the
    // flag for one.
    if (n == QLatin1String("UTF16"))
        return QStringConverter::Utf16BE;
    const auto enc = QStringConverter::encodingForName(name.toLatin1().constData());
    if (!enc || *enc == QStringConverter::System)
        throw IllegalArgumentException(QStringLiteral("Unsupported encoding: ") + name);
    return *enc;
}
} // namespace

CrlfLineWriter::CrlfLineWriter(QIODevice& out, const QString& encodingName)
    : m_out(out), m_encoding(encodingFor(encodingName))
{
}

CrlfLineWriter::CrlfLineWriter(QIODevice& out) : m_out(out), m_encoding(QStringConverter::Utf8) {}

void CrlfLineWriter::writeLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line.isNull() ? QStringLiteral("null") : line;
        text += QLatin1String("\r\n");
    }
    QStringEncoder encoder(m_encoding);
    const QByteArray bytes = encoder.encode(text);
    qint64 done = 0;
    // The device may take only part of the bytes. Stopping at 0 as well as -1 keeps one that takes
    // nothing from looping for ever.
    while (done < bytes.size()) {
        const qint64 n = m_out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            throw IOException(QStringLiteral("Write error: ") + m_out.errorString());
        done += n;
    }
    // A file device buffers, so a full disk may show only at the flush.
    if (auto* file = qobject_cast<QFileDevice*>(&m_out)) {
        if (!file->flush())
            throw IOException(QStringLiteral("Cannot flush ") + file->fileName() + QStringLiteral(": ")
                              + file->errorString());
    }
}
