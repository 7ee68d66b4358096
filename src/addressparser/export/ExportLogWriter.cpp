#include "addressparser/export/ExportLogWriter.h"

#include "util/RegularFile.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <cstdio>
#include <mutex>

namespace {

std::mutex g_logMutex;

void report(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

void ExportLogWriter::log(const QString& first, const QString& second)
{
    try {
        if (first.isNull() || second.isNull()) {
            report(QStringLiteral("NullPointerException: export log entry without text"));
            return;
        }
        const QString stamp = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        const QByteArray entry = (stamp + QStringLiteral(" - Export: ") + first + QLatin1Char('\n') + second
                                  + QStringLiteral("\n\n"))
                                     .toUtf8();
        // One write per entry under one lock: another thread's entry can
        // never land inside this one.
        std::lock_guard<std::mutex> lock(g_logMutex);
        // The log lies in the working folder, where anybody may have planted
        // a link or a FIFO under its name: only a regular file is written.
        QFile file;
        QString error;
        if (!RegularFile::openForAppending(file, QStringLiteral("export.log"), false, &error)) {
            report(QStringLiteral("IOException: export.log: ") + error);
            return;
        }
        const qint64 written = file.write(entry);
        if (written != entry.size())
            report(QStringLiteral("IOException: export.log: ") + file.errorString());
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
    }
}
