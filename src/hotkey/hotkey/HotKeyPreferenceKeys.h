#pragma once

#include <QString>

/// The preference keys of the hot keys. None has a default in the store: an
/// absent key reads as "", 0 or false.
namespace HotKeyPreferenceKeys {
inline const QString kApplicationData = QStringLiteral("hotkey.applicationData");
inline const QString kChangeWindowMs = QStringLiteral("hotkey.ms.changeWindow");
inline const QString kCopyDataMs = QStringLiteral("hotkey.ms.copyData");
inline const QString kCaptureEnabled = QStringLiteral("hotkey.capture.enabled");
}
