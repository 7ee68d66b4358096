#pragma once

#include "util/Regex.h"

#include <QtGlobal>
#include <functional>

/// A time budget a step sets itself inside a loop; also a stop condition for
/// the searches made within that budget.
class Deadline : public StopCondition {
public:
    using Clock = std::function<qint64()>;
    /// clock: milliseconds since the epoch; the system clock when empty.
    explicit Deadline(qint64 seconds, Clock clock = {});
    bool isExpired() const;
    bool shouldStop() const override { return isExpired(); }
    /// On the system clock; a clock of the caller's may move with each call.
    bool changesFromOutside() const override { return !m_clock; }
    qint64 endTime() const { return m_endTime; }

private:
    qint64 now() const;
    Clock m_clock;
    qint64 m_endTime;
};
