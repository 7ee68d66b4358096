#pragma once

#include <QDateTime>
#include <functional>

/// The wall clock of the UI components (job titles, time-outs). Tests put
/// their own clock in its place.
class UiClock {
public:
    /// Milliseconds since the epoch.
    static qint64 currentTimeMillis();
    static QDateTime now();
    /// Replaces the clock; an empty function restores the system clock.
    static void setSource(std::function<qint64()> source);
};
