#pragma once

#include <QString>

/// An input tab of the main view other than the raw input: it takes a
/// captured or pasted text and can be emptied.
class DataInputTarget {
public:
    virtual ~DataInputTarget() = default;
    virtual void setCapturedText(const QString& text) = 0;
    virtual void clear() = 0;
};
