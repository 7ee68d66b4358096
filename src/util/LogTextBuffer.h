#pragma once

#include <QString>
#include <mutex>

/// Growable text with one rule of its own: pieces may be added trimmed,
/// yet a piece that is exactly "\n" stays a line break.
class LogTextBuffer {
public:
    explicit LogTextBuffer(int capacity = 16);
    /// trimmed false: the piece as it stands ("null" for a null piece).
    void append(bool trimmed, const QString& piece);
    QString toString() const;
    int length() const;

private:
    mutable std::mutex m_mutex;
    QString m_text;
};
