#pragma once

#include "Status.h"

/// Turns a failure into a status tree for the details of an error dialog.
class ExceptionMessages {
public:
    /// Longest top text; a longer one is cut and ends with "...".
    static constexpr int MaxTopTextLength = 250;
    /// Null for a null failure.
    static std::shared_ptr<CompositeStatus> getMessage(const std::shared_ptr<const KvException>& failure);
};
