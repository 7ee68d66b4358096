#pragma once

#include "util/AppLogger.h"

#include <QFile>
#include <QString>

/// Sends the log to a file of the test's work folder and reads it back.
class HotKeyTestLog {
public:
    explicit HotKeyTestLog(const QString& path) : m_path(path)
    {
        AppLogger::setConsoleEnabled(false);
        AppLogger::setLogFilePath(m_path);
    }
    ~HotKeyTestLog() { AppLogger::setLogFilePath(QString()); }
    QString text() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
    int count(const QString& part) const { return int(text().count(part)); }

private:
    QString m_path;
};
