#include "CountryTokenRecognizer.h"

#include "CountryEvidence.h"
#include "CountryTable.h"
#include "util/JavaString.h"

bool CountryTokenRecognizer::offerCountry(const QString& text)
{
    if (!country.isNull())
        return false;
    country = text;
    return true;
}

void CountryTokenRecognizer::parse(TextLines& lines)
{
    for (int i = 1; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        if (!CountryTable::isKnownCountry(JavaString::toLowerCase(line->getText())))
            continue;
        const int before = lines.getLine(i - 1)->getCode();
        if (before != ClassifiedLine::Address && before != ClassifiedLine::ZipCity && before != ClassifiedLine::PostBox)
            continue;
        if (offerCountry(line->getText()))
            lines.setCode(line, ClassifiedLine::Country);
    }
    if (!country.isNull())
        return;
    takeNameLine(lines);
    if (!country.isNull() || knownIsos.isEmpty())
        return;
    // An address form the rules do not know ("Dublin 2") leaves the lines
    // above the country unclassified; a line that names the very country
    // the parse found elsewhere is still the country line.
    for (int i = 1; i < lines.size() && !shouldStop(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        const int before = lines.getLine(i - 1)->getCode();
        if (before != ClassifiedLine::Undefined && before != ClassifiedLine::Address &&
            before != ClassifiedLine::Street && before != ClassifiedLine::ZipCity && before != ClassifiedLine::PostBox)
            continue;
        const QString iso = CountryTable::getIsoCode(JavaString::toLowerCase(line->getText()));
        if (iso.isNull() || !knownIsos.contains(iso, Qt::CaseInsensitive))
            continue;
        if (offerCountry(line->getText()))
            lines.setCode(line, ClassifiedLine::Country);
        return;
    }
}

void CountryTokenRecognizer::takeNameLine(TextLines& lines)
{
    // A line that is nothing but a country's name is the country of the
    // text wherever it stands, also below lines no rule understood.
    for (int i = 0; i < lines.size() && !shouldStop(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        const QString iso = CountryEvidence::countryOfNameLine(line->getText());
        if (iso.isNull())
            continue;
        // of the names of one country between slashes, the first
        if (offerCountry(JavaString::trim(line->getText().section(QLatin1Char('/'), 0, 0)))) {
            countryIso = iso;
            lines.setCode(line, ClassifiedLine::Country);
        }
        return;
    }
}
