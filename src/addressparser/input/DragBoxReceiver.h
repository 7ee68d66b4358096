#pragma once

#include <QString>

/// Whoever takes the text dropped on the drop window.
class DragBoxReceiver {
public:
    virtual ~DragBoxReceiver() = default;
    virtual void setText(const QString& text, bool dropped) = 0;
};
