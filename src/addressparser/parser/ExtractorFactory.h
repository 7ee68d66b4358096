#pragma once

#include <memory>

class FieldExtractor;

/// Creates the extractors the web-form field list names by number:
/// 1 value, 2 name, 3 street.
class ExtractorFactory {
public:
    /// Throws IllegalArgumentException "Unknown extractorID" for other ids.
    static std::unique_ptr<FieldExtractor> create(int id);
};
