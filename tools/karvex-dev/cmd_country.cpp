/*
 * Looks up the ISO code for a country text and prints it with its German and English names; exit
 * code 2 means no text was given, 1 that no code was found.
 */
#include "DevCommand.h"

#include "addressparser/parser/CountryNameMatcher.h"
#include "addressparser/parser/CountryTable.h"

#include <QLocale>

namespace {

// country TEXT: the ISO code of a country text and the code's display names.
int runCountry(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty()) {
        err << "usage: karvex-dev country TEXT\n";
        return 2;
    }
    // Joins the arguments again, so a name of several words needs no quotes.
    const QString text = args.join(QLatin1Char(' '));
    const QString iso = CountryTable::getIsoCode(text);
    if (iso.isNull()) {
        out << "iso: -\n";
        return 1;
    }
    out << "iso: " << iso << "\n";
    // Fixed locales keep the output independent of the system's language.
    out << "de: " << CountryNameMatcher::displayNameForIso(iso, QLocale(QLocale::German, QLocale::Germany)) << "\n";
    out << "en: " << CountryNameMatcher::displayNameForIso(iso, QLocale(QLocale::English)) << "\n";
    return 0;
}

} // namespace

KARVEX_DEV_COMMAND(country, "country", "TEXT  (ISO code and display names of a country text)", runCountry)
