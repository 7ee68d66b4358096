#include "CountryTable.h"

#include "PackedTable.h"
#include "PropertiesLoader.h"
#include "util/JavaString.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <cstring>

namespace {

QString fromIcu(const icu::UnicodeString& s)
{
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

struct Alias {
    const char* name; // UTF-8
    const char* code;
};

// Names people write that the resource and the locale lists miss or spell
// otherwise. The United Kingdom and its parts all give GB, the ISO code.
const Alias kAliases[] = {
    {"tschech.republik", "CZ"},
    {"scotland", "GB"}, {"schottland", "GB"},
    {"brazil", "BR"}, {"brasilien", "BR"}, {"brasilia", "BR"},
    {"vereinigte staaten", "US"}, {"united states", "US"}, {"USA", "US"},
    {"DEUTSCHLAND", "DE"}, {"GERMANY", "DE"},
    {"SCHWEIZ", "CH"}, {"SWISS", "CH"}, {"SWITZERLAND", "CH"},
    {"Österreich", "AT"}, {"österreich", "AT"}, {"OESTERREICH", "AT"}, {"AUSTRIA", "AT"},
    {"kanada", "CA"}, {"canada", "CA"},
    {"ESTLAND", "EE"}, {"ESTONIA", "EE"},
    {"Australia", "AU"}, {"Australien", "AU"},
    {"FRANCE", "FR"}, {"FRANKREICH", "FR"},
    {"The Netherlands", "NL"}, {"Netherlands", "NL"}, {"Niederlande", "NL"},
    {"Portugal", "PT"}, {"Bermuda", "BM"}, {"MEXICO", "MX"},
    {"Neuseeland", "NZ"}, {"New Zealand", "NZ"},
    {"Belgien", "BE"},
    {"ITALY", "IT"}, {"ITALIEN", "IT"},
    {"IRLAND", "IE"}, {"IRELAND", "IE"}, {"EIRE", "IE"},
    {"ARGENTINA", "AR"}, {"ARGENTINIEN", "AR"},
    {"CHINA", "CN"},
    {"DÄnemark", "DK"}, {"Dänemark", "DK"}, {"Denmark", "DK"},
    {"FINNLAND", "FI"}, {"FINLAND", "FI"},
    {"GRIECHENLAND", "GR"}, {"GREECE", "GR"},
    {"ENGLAND", "GB"}, {"GREAT BRITAIN", "GB"}, {"BRITAIN", "GB"}, {"GROSSBRITANNIEN", "GB"},
    {"GROßBRITANNIEN", "GB"}, {"VEREINIGTES KöNIGREICH", "GB"}, {"VEREINIGTES KÖ)NIGREICH", "GB"},
    {"United Kingdom", "GB"}, {"UK", "GB"},
    {"NORTHERN IRELAND", "GB"}, {"WALES", "GB"}, {"CHANNEL ISLANDS", "GB"}, {"ISLE OF MAN", "GB"},
    {"SAINT HELENA", "SH"}, {"SOUTH GEORGIA", "GS"}, {"ASCENSION", "AC"}, {"FALKLAND ISLANDS", "FK"},
    {"HONGKONG", "HK"}, {"HONG KONG", "HK"}, {"HK", "HK"},
    {"INDIEN", "IN"}, {"INDIA", "IN"},
    {"INDONESIEN", "ID"}, {"INDONESIA", "ID"},
    {"ISRAEL", "IL"}, {"JAPAN", "JP"},
    {"LUXEMBURG", "LU"}, {"LUXEMBOURG", "LU"}, {"LäTZEBURG", "LU"}, {"LÄTZEBURG", "LU"},
    {"RUSSLAND", "RU"}, {"RUSSIAN FEDERATION", "RU"}, {"RUSSIA", "RU"}, {"Russische FÖderation", "RU"},
    {"Russische Föderation", "RU"},
    {"SINGAPUR", "SG"}, {"SINGAPORE", "SG"},
    {"SPANIEN", "ES"}, {"SPAIN", "ES"},
    {"TUR", "TR"}, {"SRI LANKA", "LK"},
    {"VIETNAM", "VN"}, {"VIET NAM", "VN"},
    {"TAIWAN", "TW"},
};

// Written forms that no locale list has: abbreviations with dots, long
// official names and the everyday names of a few countries.
const Alias kWrittenForms[] = {
    {"u.s.a.", "US"}, {"u.s.", "US"}, {"united states of america", "US"}, {"the united states", "US"},
    {"u.k.", "GB"}, {"holland", "NL"}, {"republic of ireland", "IE"}, {"bundesrepublik deutschland", "DE"},
    {"fürstentum liechtenstein", "LI"}, {"principality of liechtenstein", "LI"},
    {"grand-duché de luxembourg", "LU"}, {"grand duchy of luxembourg", "LU"},
    {"schweizerische eidgenossenschaft", "CH"}, {"republik österreich", "AT"},
    {"republic of korea", "KR"}, {"korea, republic of", "KR"},
    // Taiwan's own name in its everyday characters besides the formal "臺灣"
    {"台灣", "TW"}, {"台湾", "TW"},
};

// Languages a country's own name is written in besides the one the locale
// data gives as its likely language ("Suisse" and "Svizzera" besides
// "Schweiz", "Belgique" besides "België").
struct OwnLanguages {
    const char* code;
    const char* languages[4];
};
const OwnLanguages kMoreOwnLanguages[] = {
    {"BE", {"fr", "de"}}, {"CH", {"fr", "it", "rm"}}, {"LU", {"lb", "de"}}, {"FI", {"sv"}},
    {"IE", {"ga"}},       {"MT", {"en"}},             {"CY", {"tr"}},       {"CA", {"fr"}},
    {"ES", {"ca", "gl", "eu"}}, {"IN", {"en"}},        {"ZA", {"af"}},
};

// Stores a name only where no earlier source has the key, so that these
// extra names never change what an earlier source says.
void addIfAbsent(QHash<QString, QString>& map, const QString& name, const QString& code)
{
    const QString key = CountryTable::normalisedKey(name);
    if (!key.isNull() && !map.contains(key))
        map.insert(key, code.toUpper());
}

QString countryName(const char* code, const icu::Locale& display)
{
    icu::UnicodeString name;
    icu::Locale("", code).getDisplayCountry(display, name);
    const QString text = JavaString::trim(fromIcu(name));
    // The locale data answers with the code itself where it has no name.
    if (text.isEmpty() || text.compare(QLatin1String(code), Qt::CaseInsensitive) == 0)
        return QString();
    return text;
}

// The alternative names of the locale data ("Czech Republic" beside
// "Czechia", "UK", "Ivory Coast").
void addAlternativeNames(const char* language, QHash<QString, QString>& map)
{
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(U_ICUDATA_NAME "-region", language, &status);
    if (U_FAILURE(status)) {
        ures_close(bundle);
        return;
    }
    for (const char* table : {"Countries%variant", "Countries%short"}) {
        UErrorCode s = U_ZERO_ERROR;
        UResourceBundle* names = ures_getByKey(bundle, table, nullptr, &s);
        if (U_SUCCESS(s)) {
            const int32_t n = ures_getSize(names);
            for (int32_t i = 0; i < n; ++i) {
                UErrorCode e = U_ZERO_ERROR;
                int32_t length = 0;
                const char* code = nullptr;
                const UChar* value = ures_getNextString(names, &length, &code, &e);
                if (U_FAILURE(e) || !code || !value || std::strlen(code) != 2)
                    continue;
                addIfAbsent(map, QString(reinterpret_cast<const QChar*>(value), length), QString::fromLatin1(code));
            }
        }
        ures_close(names);
    }
    ures_close(bundle);
}

// Addresses name their country in English or in the country's own
// language ("Poland", "Nederland", "Suomi") as often as in the languages
// of the locale lists.
void addEnglishAndOwnNames(QHash<QString, QString>& map)
{
    const icu::Locale english("en");
    for (const char* const* c = icu::Locale::getISOCountries(); c && *c; ++c) {
        const QString code = QString::fromLatin1(*c);
        addIfAbsent(map, countryName(*c, english), code);
        icu::Locale likely("und", *c);
        UErrorCode status = U_ZERO_ERROR;
        likely.addLikelySubtags(status);
        if (U_SUCCESS(status) && likely.getLanguage() && *likely.getLanguage())
            addIfAbsent(map, countryName(*c, icu::Locale(likely.getLanguage())), code);
    }
    for (const OwnLanguages& own : kMoreOwnLanguages)
        for (const char* language : own.languages)
            if (language)
                addIfAbsent(map, countryName(own.code, icu::Locale(language)), QString::fromLatin1(own.code));
    addAlternativeNames("en", map);
}

} // namespace

const QStringList& CountryTable::localeLanguages()
{
    static const QStringList languages{"pl", "de", "sv", "fr", "es", "it", "ca"};
    return languages;
}

QString CountryTable::normalisedKey(const QString& text)
{
    if (text.isNull())
        return QString();
    QString key = JavaString::trim(text);
    if (key.isEmpty())
        return QString();
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    key = JavaString::trim(key.toLower());
    return key.isEmpty() ? QString() : key;
}

void CountryTable::addAlias(QHash<QString, QString>& map, const QString& name, const QString& code)
{
    const QString key = normalisedKey(name);
    if (!key.isNull())
        map.insert(key, code.toUpper());
}

void CountryTable::addUnknownName(QHash<QString, QString>& map, const QString& name)
{
    addAlias(map, name, unknownCode());
}

void CountryTable::addLocaleCountryNames(const QString& language, QHash<QString, QString>& map)
{
    const icu::Locale display(language.toLatin1().constData());
    for (const char* const* c = icu::Locale::getISOCountries(); c && *c; ++c) {
        const QString code = QString::fromLatin1(*c).toUpper();
        icu::UnicodeString name;
        icu::Locale("", *c).getDisplayCountry(display, name);
        const QString text = JavaString::trim(fromIcu(name));
        // The locale data answers with the code itself where it has no name.
        if (text.isEmpty() || text.compare(code, Qt::CaseInsensitive) == 0)
            continue;
        addAlias(map, text, code);
    }
}

QHash<QString, QString> CountryTable::build(const QHash<QString, QString>& isoNames)
{
    QHash<QString, QString> map;
    for (auto it = isoNames.constBegin(); it != isoNames.constEnd(); ++it)
        addAlias(map, it.key(), it.value());
    for (const QString& language : localeLanguages())
        addLocaleCountryNames(language, map);
    addEnglishAndOwnNames(map);
    for (const Alias& a : kAliases)
        addAlias(map, QString::fromUtf8(a.name), QString::fromLatin1(a.code));
    for (const Alias& a : kWrittenForms)
        addIfAbsent(map, QString::fromUtf8(a.name), QString::fromLatin1(a.code));
    return map;
}

const PackedTable& CountryTable::table()
{
    // Made by the build from the same sources; built here only when the
    // packed table is missing. Kept for the whole process (abandoned
    // workers may still read it at exit).
    static const std::shared_ptr<const PackedTable> packed = [] {
        auto shipped = PackedTable::fromResource(QString::fromLatin1(RESOURCE));
        if (shipped->size() > 0)
            return shipped;
        const auto resource =
            PropertiesLoader::loadFromResource(QStringLiteral("orv2/addressparser/parser/res/iso_3166.properties"));
        return PackedTable::fromBytes(PackedTable::pack(build(resource->toHash())));
    }();
    return *packed;
}

namespace {

// A lookup key up to this long is made on the stack; country texts are short.
constexpr qsizetype kStackKey = 96;

/// normalisedKey of a plain ASCII text, written to `out` without making a
/// QString: its length (0 for an absent or blank text), or -1 when the text
/// is not ASCII or too long, where normalisedKey must make it. For ASCII
/// the two agree unit for unit: lower case is the plain one, and the
/// second trim finds nothing once the first has cut the ends.
qsizetype asciiKey(const QString& text, char16_t (&out)[kStackKey])
{
    const auto* p = reinterpret_cast<const char16_t*>(text.utf16());
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && p[begin] <= 0x20)
        ++begin;
    while (end > begin && p[end - 1] <= 0x20)
        --end;
    if (end - begin > kStackKey)
        return -1;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t u = p[i];
        if (u >= 0x80)
            return -1;
        out[i - begin] = u == u' ' ? u'_' : char16_t(u - u'A') < 26 ? char16_t(u + ('a' - 'A')) : u;
    }
    return end - begin;
}

} // namespace

QString CountryTable::getIsoCode(const QString& text)
{
    const PackedTable& map = table();
    char16_t buffer[kStackKey];
    const qsizetype length = asciiKey(text, buffer);
    QString value;
    if (length == 0) {
        return QString();
    } else if (length > 0) {
        value = map.value(QStringView(buffer, length));
    } else {
        const QString key = normalisedKey(text);
        if (key.isNull())
            return QString();
        value = map.value(key);
    }
    value = JavaString::trim(value);
    return value.isEmpty() ? QString() : value;
}

bool CountryTable::isKnownCountry(const QString& text)
{
    if (text.isNull())
        return false;
    if (table().contains(text))
        return true;
    return !getIsoCode(text).isNull();
}

int CountryTable::size()
{
    return int(table().size());
}
