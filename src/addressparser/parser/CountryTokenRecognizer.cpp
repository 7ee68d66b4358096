#include "CountryTokenRecognizer.h"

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
