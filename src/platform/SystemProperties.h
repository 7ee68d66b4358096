#pragma once

#include <QString>

/// Process-wide named settings that several parts of the program share
/// without a common owner (the proxy properties). Absent is a null text.
/// Thread-safe for single reads and writes; sequences of changes are the
/// callers' to coordinate.
class SystemProperties {
public:
    static QString get(const QString& key);
    static void set(const QString& key, const QString& value);
    static void remove(const QString& key);
};
