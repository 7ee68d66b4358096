#pragma once

#include <QtGlobal>
#include <functional>

/// A condition that is done when its inner test holds or its time is up.
class TimeoutCondition {
public:
    TimeoutCondition(int seconds, std::function<bool()> condition);
    bool isDone() const;
    qint64 deadline() const { return m_deadline; }

private:
    std::function<bool()> m_condition;
    qint64 m_deadline;
};
