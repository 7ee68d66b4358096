#pragma once

#include <QLocale>
#include <QString>

#include <functional>

class PreferenceStore;

/// The pages of the online help in the interface language: help base +
/// product folder + "_de" or "_en" + "/" + page. The one rule for the help
/// links of the main view and the help of every preference page.
class HelpBrowser {
public:
    static inline const QString DEFAULT_PAGE = QStringLiteral("intro.htm");

    /// "_de" for a German locale, "_en" for every other one.
    static QString languageSuffix(const QLocale& locale);
    /// The edition id in lower case.
    static QString defaultProductDirectory();
    /// The address of a page; a null page is "intro.htm", a null folder the
    /// default one.
    static QString helpAddress(const PreferenceStore& store, const QString& page = QString(),
                               const QString& productDirectory = QString());
    /// Opens that address; when no browser starts, the reporter set below
    /// learns the address (without one the failure is only logged).
    static void openHelpPage(const PreferenceStore& store, const QString& page = QString(),
                             const QString& productDirectory = QString());

    /// The same with the store of the application in the holder; raises
    /// "Plugin not set" without one.
    static void openHelp(const QString& page, const QString& productDirectory);
    static void openHelp(const QString& page);
    static void openHelp();

    /// Tells the user where a help page lies when no browser could show it;
    /// set by the windowed program, empty in the core.
    using UnopenedPageReporter = std::function<void(const QString& address)>;
    static void setUnopenedPageReporter(UnopenedPageReporter reporter);
    static void reportUnopenedPage(const QString& address);
};
