#pragma once

#include <QString>

/// Name, edition, version and build of this program in one place, so the
/// settings folder, the title bar, the user agent and the help links can
/// never disagree.
namespace AppConstants {
inline const QString APPLICATION_NAME = QStringLiteral("Karvelo LiteLine");
inline const QString EDITION_ID = QStringLiteral("KVO_SL_FREE");
inline const QString VERSION = QStringLiteral("2.4.5");
inline const QString BUILD_ID = QStringLiteral("20100317-1936");
inline const QString SHELL_ICON = QStringLiteral("kvo_sl.ico");
inline const QString APPLICATION_IMAGE = QStringLiteral("kvo_sl.gif");
inline const QString SPLASH_IMAGE = QStringLiteral("kv_splash_sl_free.gif");

/// The splash launcher finds the window by this title; two blanks follow the name.
inline QString shellTitle()
{
    return APPLICATION_NAME + QStringLiteral("  spot it - take it - keep it (Version ") + VERSION +
           QStringLiteral(" - Build: ") + BUILD_ID + QStringLiteral(")");
}

inline QString userAgent()
{
    return QStringLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0; .NET CLR 2.0.50727; ") + EDITION_ID +
           QStringLiteral(" ") + VERSION + QStringLiteral(" Build:") + BUILD_ID + QStringLiteral(")");
}
} // namespace AppConstants
