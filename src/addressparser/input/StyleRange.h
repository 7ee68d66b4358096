#pragma once

#include <QColor>

/// A coloured stretch of the raw input (UTF-16 offsets into its text).
struct StyleRange {
    int start = 0;
    int length = 0;
    QColor foreground;
};
