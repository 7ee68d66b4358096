#include "LanguageSwitchAction.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>

void LanguageSwitchAction::switchLanguage(const QLocale& locale, PreferenceStore& store, QWidget* parentShell)
{
    const QString code = JavaString::trim(locale.name().section(QLatin1Char('_'), 0, 0));
    store.setValue(QStringLiteral("language"), code);
    QLocale::setDefault(locale);
    QMessageBox box(QMessageBox::Information, ViewUtilsMessages::getString(QStringLiteral("Language_Restart_Application")),
                    ViewUtilsMessages::getString(QStringLiteral(
                        "Language_In_order_to_change_the_language_please_restart_the_application")),
                    QMessageBox::Ok, parentShell);
    DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("languageRestart"), box.windowTitle(), box.text(), QString()});
}

LanguageSwitchAction::LanguageSwitchAction(QAction* item, QWidget* control, AddressParser* view, const QLocale& locale)
    : ViewAction(view), m_item(item), m_control(control), m_locale(locale)
{
}

void LanguageSwitchAction::run(AddressParser& view)
{
    // A radio pair reports the change to both items.
    if (!m_item || !m_item->isChecked())
        return;
    switchLanguage(m_locale, *view.getPreferenceStore(), m_control ? m_control->window() : nullptr);
}

GermanLanguageAction::GermanLanguageAction(QAction* item, QWidget* control, AddressParser* view)
    : LanguageSwitchAction(item, control, view, QLocale(QLocale::German, QLocale::Germany))
{
}

EnglishLanguageAction::EnglishLanguageAction(QAction* item, QWidget* control, AddressParser* view)
    : LanguageSwitchAction(item, control, view, QLocale(QLocale::English, QLocale::UnitedStates))
{
}
