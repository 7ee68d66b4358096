#pragma once

#include <QString>

/// Orders court towns longest first, so "Berlin-Charlottenburg" is tried
/// before "Berlin"; equal lengths by UTF-16 code units.
class CourtNameComparator {
public:
    static int compare(const QString& a, const QString& b);
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }
};
