#pragma once

#include <QString>

class PreferenceStore;

/// Where the program's links point: the map service, the help site and the
/// program's web site. Each is a setting with its default here, in one place.
/// The program has no web site of its own: by default both sites are the
/// folder of pages that ships beside the program.
class LinkSettings {
public:
    static inline const QString MAP_SERVICE_KEY = QStringLiteral("links.map_service");
    static inline const QString HELP_SITE_KEY = QStringLiteral("links.help_site");
    static inline const QString WEB_SITE_KEY = QStringLiteral("links.web_site");
    static inline const QString DEFAULT_MAP_SERVICE = QStringLiteral("https://maps.google.com");
    /// The folder of pages beside the program.
    static inline const QString PAGES_FOLDER = QStringLiteral("karvex-pages");
    /// The help pages' folder below the help site.
    static inline const QString HELP_PATH = QStringLiteral("/orv2bo/help/topic/karvelo/html/");

    /// Scheme and host (and maybe a path) of each, without a final "/": the
    /// stored value trimmed, or the default when it is empty.
    static QString mapService(const PreferenceStore& store);
    static QString helpSite(const PreferenceStore& store);
    static QString webSite(const PreferenceStore& store);
    /// The help site followed by the help pages' folder (ends with "/").
    static QString helpBase(const PreferenceStore& store);
    /// The file URL of the folder of pages beside the running program.
    static QString localPagesUrl();

    /// A link setting's stored value trimmed, or fallback when that is empty.
    static QString storedOr(const PreferenceStore& store, const QString& key, const QString& fallback);
    /// text without any "/" at its end.
    static QString withoutFinalSlash(QString text);
};
