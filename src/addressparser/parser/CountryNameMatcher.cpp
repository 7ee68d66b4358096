#include "CountryNameMatcher.h"

#include "CountryTable.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

QString CountryNameMatcher::displayNameForIso(const QString& code, const QLocale& locale)
{
    if (code.isNull())
        return code;
    if (code.compare(QLatin1String("US"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("USA");
    const QString trimmedCode = JavaString::trim(code);
    if (trimmedCode.isEmpty())
        return code;
    const QByteArray language = trimmedCode.toLower().toLatin1();
    const QByteArray country = trimmedCode.toUpper().toLatin1();
    const QByteArray displayLanguage = QLocale::languageToCode(locale.language()).toLatin1();
    icu::UnicodeString name;
    icu::Locale(language.constData(), country.constData()).getDisplayCountry(icu::Locale(displayLanguage.constData()), name);
    const QString text = JavaString::trim(QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length()));
    if (text.isEmpty() || text == country)
        return code;
    return text;
}

QString CountryNameMatcher::localizeCountryName(const QString& text, const QLocale& locale)
{
    if (text.isNull())
        return text;
    const QString code = CountryTable::getIsoCode(text);
    if (code.isNull())
        return text;
    const QString name = displayNameForIso(code, locale);
    return name != code ? name : text;
}

QLocale CountryNameMatcher::uiLocale(const PreferenceStore* store)
{
    const QString language = store ? JavaString::trim(store->getString(QStringLiteral("language"))).toLower() : QString();
    if (language == QLatin1String("de"))
        return QLocale(QLocale::German, QLocale::Germany);
    if (language == QLatin1String("en"))
        return QLocale(QLocale::English);
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
        return QLocale(QLocale::German, QLocale::Germany);
    return system;
}
