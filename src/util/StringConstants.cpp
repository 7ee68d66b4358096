/*
 * Holds the fixed property-name table and its bounds-checked lookup: an index of -1 or 26 gives a
 * null QString, never a read past the array.
 */
#include "StringConstants.h"

const std::array<const char*, StringConstants::COUNT>& StringConstants::names()
{
    static const std::array<const char*, COUNT> table = {
        "N",   "FN",  "SORT-STRING", "NICKNAME",   "PHOTO", "BDAY", "ADR",   "LABEL", "TEL",
        "EMAIL", "MAILER", "TZ",     "GEO",        "TITLE", "ROLE", "LOGO",  "AGENT", "ORG",
        "CATEGORIES", "NOTE", "REV", "UID",        "SOUND", "URL",  "CLASS", "KEY",
    };
    return table;
}

QString StringConstants::at(int index)
{
    if (index < 0 || index >= COUNT)
        return QString();
    return QString::fromLatin1(names()[std::size_t(index)]);
}
