#pragma once

#include "MainViewActions.h"

#include <QLocale>
#include <QPointer>

class PreferenceStore;
class QAction;
class QWidget;

/// The language items of the Help menu: the chosen language is stored and
/// becomes the default locale at once, and a box asks for a restart. Texts
/// already on the screen and bundles already loaded keep their language.
class LanguageSwitchAction : public ViewAction {
public:
    /// `item` is the radio item the action serves; the restart box goes
    /// over the shell of `control`.
    LanguageSwitchAction(QAction* item, QWidget* control, AddressParser* view, const QLocale& locale);
    const QLocale& locale() const { return m_locale; }

    /// Stores "language" = the locale's code, sets the default locale and
    /// shows the restart box over `parentShell` (modal, one OK button).
    static void switchLanguage(const QLocale& locale, PreferenceStore& store, QWidget* parentShell);

protected:
    /// Only the item that is checked after the click acts, not the one that
    /// lost the check.
    void run(AddressParser& view) override;

private:
    QPointer<QAction> m_item;
    QPointer<QWidget> m_control;
    QLocale m_locale;
};

/// "Deutsch".
class GermanLanguageAction : public LanguageSwitchAction {
public:
    GermanLanguageAction(QAction* item, QWidget* control, AddressParser* view);
};

/// "English".
class EnglishLanguageAction : public LanguageSwitchAction {
public:
    EnglishLanguageAction(QAction* item, QWidget* control, AddressParser* view);
};
