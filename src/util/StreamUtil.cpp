/*
 * Copies and reads streams in chunks and turns Qt's return values and stream states into
 * exceptions. The copy methods and readAllBytes run their loop inside guarded, so closing happens
 * on success and on failure alike. Closing through closeQuietly only logs what goes wrong, which
 * is why writeFile flushes and checks by itself before it closes.
 */
#include "StreamUtil.h"

#include "AppLogger.h"
#include "ExceptionTextHelper.h"
#include "JavaString.h"
#include "KvException.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTextStream>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("StreamUtil"));
    return LOG;
}

// Counts bytes when reading a device, but UTF-16 units when reading a text stream.
constexpr qint64 kChunk = 2048;

QString describe(const QIODevice& device)
{
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return file->fileName();
    return QStringLiteral("stream");
}

// Returns the number of bytes placed in the buffer, possibly fewer than asked for; 0 ends the
// callers' loops. The buffer must hold kChunk bytes.
qint64 readChunk(QIODevice& in, char* buffer)
{
    const qint64 n = in.read(buffer, kChunk);
    if (n < 0)
        throw IOException(QStringLiteral("Read error on ") + describe(in) + QStringLiteral(": ") + in.errorString());
    return n;
}

// An empty chunk is the end of the input.
QString readTextChunk(QTextStream& in)
{
    const QString chunk = in.read(kChunk);
    // Asked after the read, since the stream reports bad input through its status; the chunk just
    // read is then dropped.
    if (in.status() == QTextStream::ReadCorruptData)
        throw IOException(QStringLiteral("Read error: undecodable characters"));
    return chunk;
}

void checkWritten(const QTextStream& out)
{
    if (out.status() == QTextStream::WriteFailed)
        throw IOException(QStringLiteral("Write error on character stream"));
}

// Any reason for a failed open, such as missing permission, comes out as this one exception type,
// with the reason in parentheses.
void openFile(QFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode))
        throw FileNotFoundException(file.fileName() + QStringLiteral(" (") + file.errorString() + QStringLiteral(")"));
}

void writeAll(QIODevice& out, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        // A device may take only part of the data: if it accepts 1500 of 2048 bytes, the next
        // round offers the remaining 548 from offset 1500. Zero counts as a failure, as the loop
        // would otherwise never end.
        const qint64 n = out.write(data + done, size - done);
        if (n <= 0)
            throw IOException(QStringLiteral("Write error on ") + describe(out) + QStringLiteral(": ") + out.errorString());
        done += n;
    }
}

void closeQuietly(QTextStream& stream)
{
    // Characters still held by the text stream must reach the device before it closes. A stream
    // over a string has no device, so nothing is closed then.
    stream.flush();
    if (QIODevice* device = stream.device())
        StreamUtil::closeQuietly(*device);
}

// Runs the closing step after the body, whether or not the body failed, and
// lets the body's failure through afterwards.
template <typename Body, typename Close>
auto guarded(Body body, Close close)
{
    try {
        // Held in a local so that closing runs after the body has finished but before the caller
        // gets the value. The body therefore has to return something.
        auto result = body();
        close();
        return result;
    } catch (...) {
        close();
        throw;
    }
}
} // namespace

void StreamUtil::closeQuietly(QIODevice& device)
{
    const auto logFailure = [](const KvException& e) { log()->error(ExceptionTextHelper::fullStackTrace(&e)); };
    // A file's close swallows its flush failure: ask first, so that the
    // failure is at least in the log.
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (file && file->isOpen() && file->isWritable() && !file->flush())
        logFailure(IOException(QStringLiteral("Cannot flush ") + file->fileName() + QStringLiteral(": ")
                               + file->errorString()));
    // What close throws goes to the log, so that a failure guarded is already passing on is not
    // replaced by one from closing.
    try {
        device.close();
    } catch (const KvException& e) {
        logFailure(e);
    } catch (const std::exception& e) {
        logFailure(*KvException::fromStd(e));
    } catch (...) {
        logFailure(IOException(QStringLiteral("Unknown failure while closing ") + describe(device)));
    }
}

// Returns the number of bytes copied, 0 for empty input. With closeStreams false, out is not
// flushed here, so a buffering device may still hold the last bytes until the caller flushes or
// closes it.
qint32 StreamUtil::copy(QIODevice& in, QIODevice& out, bool closeStreams)
{
    return guarded(
        [&] {
            char buffer[kChunk];
            qint32 total = 0;
            for (qint64 n = readChunk(in, buffer); n > 0; n = readChunk(in, buffer)) {
                writeAll(out, buffer, n);
                total += static_cast<qint32>(n);
            }
            return total;
        },
        [&] {
            if (closeStreams) {
                closeQuietly(in);
                closeQuietly(out);
            }
        });
}

qint64 StreamUtil::copyChars(QTextStream& in, QTextStream& out, bool closeStreams)
{
    return guarded(
        [&] {
            qint64 total = 0;
            for (QString chunk = readTextChunk(in); !chunk.isEmpty(); chunk = readTextChunk(in)) {
                out << chunk;
                checkWritten(out);
                total += chunk.size();
            }
            // Writing to a text stream may only fill its buffer, so a failure can first show at
            // this flush; the second check keeps it from passing as success.
            out.flush();
            checkWritten(out);
            return total;
        },
        [&] {
            if (closeStreams) {
                ::closeQuietly(in);
                ::closeQuietly(out);
            }
        });
}

QByteArray StreamUtil::readAllBytes(QIODevice& in)
{
    return guarded(
        [&] {
            QByteArray sink;
            // Room for two full chunks before the array has to grow.
            sink.reserve(4096);
            char buffer[kChunk];
            for (qint64 n = readChunk(in, buffer); n > 0; n = readChunk(in, buffer))
                sink.append(buffer, n);
            return sink;
        },
        [&] { closeQuietly(in); });
}

// Leaves the stream and its device open, unlike readAllBytes. On undecodable input the text
// gathered so far is lost with the exception.
QString StreamUtil::readAllText(QTextStream& in)
{
    QString text;
    for (QString chunk = readTextChunk(in); !chunk.isEmpty(); chunk = readTextChunk(in))
        text += chunk;
    return text;
}

QByteArray StreamUtil::readFile(const QString& path)
{
    QFile file(path);
    openFile(file, QIODevice::ReadOnly);
    return readAllBytes(file);
}

void StreamUtil::writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    openFile(file, QIODevice::WriteOnly | QIODevice::Truncate);
    // The byte count differs from the text length outside ASCII: "ä" is one QChar but two bytes,
    // so the size must come from the encoded form.
    const QByteArray bytes = text.toUtf8();
    writeAll(file, bytes.constData(), bytes.size());
    // Here a failing flush means the text is not on disk: the caller must know.
    if (!file.flush())
        throw IOException(QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + file.errorString());
    file.close();
}

// Blanks around the path are ignored: " /tmp " is tested as "/tmp". A folder counts as existing
// too.
bool StreamUtil::pathExists(const QString& path)
{
    if (path.isNull())
        return false;
    const QString trimmed = JavaString::trim(path);
    if (trimmed.isEmpty())
        return false;
    // The file system's own test: splitting at "/" would lose the root of an
    // absolute path.
    return QFileInfo::exists(trimmed);
}
