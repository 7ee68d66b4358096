#include "LogTextBuffer.h"

#include "JavaString.h"

LogTextBuffer::LogTextBuffer(int capacity)
{
    m_text.reserve(capacity > 0 ? capacity : 16);
}

void LogTextBuffer::append(bool trimmed, const QString& piece)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (piece.isNull())
        m_text += QStringLiteral("null");
    else if (!trimmed || piece == QLatin1String("\n"))
        m_text += piece;
    else
        m_text += JavaString::trim(piece);
}

QString LogTextBuffer::toString() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text;
}

int LogTextBuffer::length() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_text.size());
}
