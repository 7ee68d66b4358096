/*
 * Turns address parts and stored settings into map service URLs and hands them to the link
 * launcher. Both link methods read the service and the language from the store on each call, so a
 * changed setting takes effect with the next link. Every address goes through encodeAddress, which
 * joins, transliterates and then escapes. The two open methods only add the launch, so a URL can
 * be built without opening anything.
 */
#include "MapLinkBuilder.h"

#include "LanguageSettings.h"
#include "LinkLauncher.h"
#include "LinkSettings.h"
#include "util/HtmlText.h"
#include "util/JavaString.h"

namespace {
QString language(const PreferenceStore& store)
{
    return JavaString::trim(LanguageSettings::getLanguage(store)).toLower();
}
} // namespace

QString MapLinkBuilder::transliterate(const QString& text)
{
    if (text.isNull())
        return QString();
    QString out;
    // Each replacement adds one character, so up to eight of them fit before the string has to
    // grow.
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0x00E4: out += QLatin1String("ae"); break;
        case 0x00C4: out += QLatin1String("Ae"); break;
        case 0x00FC: out += QLatin1String("ue"); break;
        case 0x00DC: out += QLatin1String("Ue"); break;
        case 0x00F6: out += QLatin1String("oe"); break;
        case 0x00D6: out += QLatin1String("Oe"); break;
        case 0x00DF: out += QLatin1String("ss"); break;
        default: out += c;
        }
    }
    return out;
}

QString MapLinkBuilder::encodeAddress(const QString& street, const QString& city, const QString& state,
                                      const QString& country)
{
    // Starts empty rather than null, so four null parts still reach transliterate as a non-null
    // string.
    QString joined = QStringLiteral("");
    for (const QString& part : {street, city, state, country}) {
        if (part.isNull())
            continue;
        // The comma depends on what has been joined so far, not on the part's position: a null
        // street with city "Bonn" and country "DE" gives "Bonn,DE", without a leading comma.
        if (!joined.isEmpty())
            joined += QLatin1Char(',');
        joined += part;
    }
    return HtmlText::urlEscape(transliterate(joined));
}

QString MapLinkBuilder::searchLink(const PreferenceStore& store, const QString& street, const QString& city,
                                   const QString& state, const QString& country)
{
    return LinkSettings::mapService(store) + QStringLiteral("/maps?f=q&hl=") + language(store) + QStringLiteral("&q=") +
           encodeAddress(street, city, state, country);
}

QString MapLinkBuilder::routeLink(const PreferenceStore& store, const QString& startStreet, const QString& startCity,
                                  const QString& startState, const QString& startCountry, const QString& street,
                                  const QString& city, const QString& state, const QString& country)
{
    // The two addresses are escaped separately, before they are put together, because the "&" and
    // "=" around them must stay literal to divide the query.
    return LinkSettings::mapService(store) + QStringLiteral("/maps?hl=") + language(store) + QStringLiteral("&saddr=") +
           encodeAddress(startStreet, startCity, startState, startCountry) + QStringLiteral("&daddr=") +
           encodeAddress(street, city, state, country);
}

void MapLinkBuilder::openSearchLink(const PreferenceStore& store, const QString& street, const QString& city,
                                    const QString& state, const QString& country)
{
    LinkLauncher::open(searchLink(store, street, city, state, country));
}

void MapLinkBuilder::openRouteLink(const PreferenceStore& store, const QString& startStreet, const QString& startCity,
                                   const QString& startState, const QString& startCountry, const QString& street,
                                   const QString& city, const QString& state, const QString& country)
{
    LinkLauncher::open(
        routeLink(store, startStreet, startCity, startState, startCountry, street, city, state, country));
}
