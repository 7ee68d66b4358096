#pragma once

#include <QString>
#include <memory>
#include <vector>

class LineJoiner;

class AddressRecordFactory {
public:
    /// One joiner whose new record has text as its input text.
    static std::vector<std::unique_ptr<LineJoiner>> create(const QString& text);
};
