#pragma once

#include <QString>

/// An optional word set read from the resource "mux.txt", one word a line.
class MuxTable {
public:
    /// Exact membership; loads the set on first use. While the resource is
    /// missing every call tries again (and logs again) and answers false.
    static bool contains(const QString& word);
    static void load();
    static QString resourceName();
};
