#include "LanguageSettings.h"

#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <memory>
#include <mutex>

namespace {
std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::function<QLocale()>& source()
{
    static std::function<QLocale()> function;
    return function;
}
// The toolkit catalogue installed now; it belongs to the application object.
QPointer<QTranslator>& toolkitTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}
} // namespace

QLocale LanguageSettings::selectLocale(const QString& value, const QLocale& system)
{
    const QString trimmed = JavaString::trim(value.isNull() ? QString() : value);
    // Compared without the locale's own case rules: "EN" must not depend on
    // the locale being chosen.
    const QString code = trimmed.toLower();
    if (code == QLatin1String("de"))
        return QLocale(QLocale::German, QLocale::Germany);
    if (code == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (system.language() == QLocale::AnyLanguage)
        return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

bool LanguageSettings::isGerman(const QLocale& locale)
{
    return locale.language() == QLocale::German;
}

QLocale LanguageSettings::systemLocale()
{
    std::lock_guard lock(sourceMutex());
    return source() ? source()() : QLocale::system();
}

void LanguageSettings::setSystemLocaleSource(std::function<QLocale()> function)
{
    std::lock_guard lock(sourceMutex());
    source() = std::move(function);
}

QLocale LanguageSettings::getLocale(const PreferenceStore& store)
{
    return selectLocale(store.getString(QStringLiteral("language")), systemLocale());
}

QString LanguageSettings::getLanguage(const PreferenceStore& store)
{
    const QString name = getLocale(store).name(); // "de_DE"
    return name.section(QLatin1Char('_'), 0, 0).toLower();
}

void LanguageSettings::applyDefaultLocale(const PreferenceStore& store)
{
    QLocale::setDefault(getLocale(store));
}

QString LanguageSettings::toolkitTranslationFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool LanguageSettings::installToolkitTranslation(const QLocale& locale, const QString& folder)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    if (QTranslator* old = toolkitTranslator().data()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (!isGerman(locale))
        return false;
    auto translator = std::make_unique<QTranslator>(application);
    // "qtbase" holds the texts of the widgets module (buttons, wizard,
    // message and file dialogs).
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    toolkitTranslator() = translator.release();
    return true;
}
