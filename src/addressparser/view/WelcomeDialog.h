#pragma once

#include "StartupTrayPage.h"

/// The welcome page of the side tray.
class WelcomeDialog : public StartupTrayPage {
public:
    static inline const QString ID = QStringLiteral("WELCOME");
    static inline const QString SHOWN_PREFIX = QStringLiteral("WELCOME_DIALOG_");
    WelcomeDialog(SideTrayArea* area, IPlugin* application);
};
