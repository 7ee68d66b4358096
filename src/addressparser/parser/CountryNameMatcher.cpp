#include "CountryNameMatcher.h"

#include "CountryTable.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>

namespace {

QString lookUpDisplayName(const QString& code, const QLocale& locale)
{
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

} // namespace

QString CountryNameMatcher::displayNameForIso(const QString& code, const QLocale& locale)
{
    if (code.isNull())
        return code;
    if (code.compare(QLatin1String("US"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("USA");
    // Several steps of a parse name the same country in the same language,
    // and asking the locale data costs microseconds: each thread keeps its
    // last answers. The name depends on the code and the display language
    // alone, and the locale data never changes while the program runs.
    struct Slot {
        QString code;
        int language = -1;
        QString name;
    };
    thread_local std::array<Slot, 16> recent;
    const int language = int(locale.language());
    Slot& slot = recent[(qHash(code) ^ size_t(language)) % recent.size()];
    if (slot.language == language && slot.code == code)
        return slot.name;
    QString name = lookUpDisplayName(code, locale);
    slot = Slot{code, language, name};
    return name;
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
    // Looking a locale up in Qt's tables costs more than the rest of this
    // call, and several steps of every parse ask: the two fixed ones are
    // looked up once and handed out as shared copies.
    static const QLocale german(QLocale::German, QLocale::Germany);
    static const QLocale english(QLocale::English);
    if (language == QLatin1String("de"))
        return german;
    if (language == QLatin1String("en"))
        return english;
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
        return german;
    return system;
}
