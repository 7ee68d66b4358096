#pragma once

#include "StartupTrayPage.h"

/// The first-steps page of the side tray.
class FirstStepsDialogTray : public StartupTrayPage {
public:
    static inline const QString ID = QStringLiteral("FIRST_STEPS");
    static inline const QString SHOWN_PREFIX = QStringLiteral("FIRST_STEPS_");
    FirstStepsDialogTray(SideTrayArea* area, IPlugin* application);
};
