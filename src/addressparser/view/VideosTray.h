#pragma once

#include "StartupTrayPage.h"

class PreferenceStore;

/// The videos page of the side tray: the maker's video page in a browser
/// panel (a local page), else a link to the user's browser.
class VideosTray : public StartupTrayPage {
public:
    static inline const QString ID = QStringLiteral("VIDEOS_");
    static inline const QString SHOWN_PREFIX = QStringLiteral("VIDEOS_");
    VideosTray(SideTrayArea* area, IPlugin* application);
    static bool showAtStart(IPlugin* application) { return StartupTrayPage::showAtStart(application, SHOWN_PREFIX); }
    /// site + "/karvelo_video_tray_<edition>" + "_en" unless German + ".htm".
    static QString pageAddress(const PreferenceStore& store);

protected:
    void buildContents(QWidget* page, QVBoxLayout* layout) override;
};
