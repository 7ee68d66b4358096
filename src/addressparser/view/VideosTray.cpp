/*
 * Sets up the videos tray page with its id, title and shown key.
 */
#include "VideosTray.h"

#include "util/Messages.h"

VideosTray::VideosTray(SideTrayArea* area, IPlugin* application)
    : StartupTrayPage(area, application, ID, QStringLiteral("Videos"), shownKey(SHOWN_PREFIX))
{
}
