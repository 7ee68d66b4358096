#pragma once

#include "TreePathListCodec.h"

/// File paths as list elements: the path text exactly as given (never made
/// absolute); a null path is written as "null".
class FilePathConverter : public ElementConverter {
public:
    QString fromText(const QString& text) const override { return text; }
    QString toText(const QString& value) const override
    {
        return value.isNull() ? QStringLiteral("null") : value;
    }
};
