#pragma once

#include <QString>

/// Where a text captured by hot key arrives, on the native library's thread.
class HotKeyReceiver {
public:
    virtual ~HotKeyReceiver() = default;
    virtual void onCapturedText(const QString& application, const QString& text) = 0;
};
