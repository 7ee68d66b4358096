#include "viewutils/TimeoutCondition.h"

#include "viewutils/UiClock.h"

TimeoutCondition::TimeoutCondition(int seconds, std::function<bool()> condition)
    : m_condition(std::move(condition))
    , m_deadline(UiClock::currentTimeMillis() + qint64(seconds) * 1000)
{
}

bool TimeoutCondition::isDone() const
{
    if (m_condition && m_condition())
        return true;
    return UiClock::currentTimeMillis() > m_deadline;
}
