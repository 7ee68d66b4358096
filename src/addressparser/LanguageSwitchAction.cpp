#include "LanguageSwitchAction.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"

#include <QAction>
#include <QMessageBox>
#include <QPointer>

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

void LanguageSwitchAction::attach(QAction* item, const QLocale& locale, PreferenceStore* store, QWidget* parentShell)
{
    QPointer<QWidget> parent(parentShell);
    QObject::connect(item, &QAction::triggered, item, [locale, store, parent](bool checked) {
        if (!checked || !store)
            return;
        ListenerBase::guard([&]() { switchLanguage(locale, *store, parent); });
    });
}
