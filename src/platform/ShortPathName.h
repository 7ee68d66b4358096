#pragma once

#include <QString>

/// The short form of a path. Only old Windows file systems have one; here
/// every path is its own short form.
class ShortPathName {
public:
    /// longPath unchanged (a null text for a null text).
    static QString get(const QString& longPath);
};
