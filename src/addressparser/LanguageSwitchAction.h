#pragma once

#include <QLocale>

class PreferenceStore;
class QAction;
class QWidget;

/// The language items of the Help menu: the chosen language is stored and
/// becomes the default locale at once, and a box asks for a restart. Texts
/// already on the screen and bundles already loaded keep their language.
class LanguageSwitchAction {
public:
    /// Stores "language" = the locale's code, sets the default locale and
    /// shows the restart box over `parentShell` (modal, one OK button).
    static void switchLanguage(const QLocale& locale, PreferenceStore& store, QWidget* parentShell);
    /// Joins a radio item to the switch: only the item that is checked after
    /// the click acts, not the one that lost the check.
    static void attach(QAction* item, const QLocale& locale, PreferenceStore* store, QWidget* parentShell);
};
