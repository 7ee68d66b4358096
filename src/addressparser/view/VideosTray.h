#pragma once

#include "StartupTrayPage.h"

/// The videos page of the side tray.
class VideosTray : public StartupTrayPage {
public:
    static inline const QString ID = QStringLiteral("VIDEOS_");
    static inline const QString SHOWN_PREFIX = QStringLiteral("VIDEOS_");
    VideosTray(SideTrayArea* area, IPlugin* application);
};
