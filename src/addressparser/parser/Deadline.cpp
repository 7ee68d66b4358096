/*
 * Fixes an end time once, then compares the clock with it.
 */
#include "Deadline.h"

#include <QDateTime>

Deadline::Deadline(qint64 seconds, Clock clock) : m_clock(std::move(clock)), m_endTime(0)
{
    m_endTime = now() + seconds * 1000;
}

qint64 Deadline::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

bool Deadline::isExpired() const
{
    // At exactly the end time the budget still holds.
    return now() > m_endTime;
}
