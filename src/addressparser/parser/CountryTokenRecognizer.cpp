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
}
