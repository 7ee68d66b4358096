/*
 * Runs the person-name parser on the text and copies salutation, first and last name into the
 * result, which stays untouched when the parser refuses the text.
 */
#include "PersonNameSplit.h"

#include "addressparser/parser/FirstNameSalutation.h"
#include "addressparser/parser/PersonNameParser.h"

bool PersonNameSplit::split(const QString& text, PersonNameSplit& result)
{
    FirstNameSalutation person;
    if (!PersonNameParser::splitFullName(text, person))
        return false;
    person.getSalutation();
    result.salutation = person.salutation();
    result.firstName = person.firstName();
    result.lastName = person.lastName();
    return true;
}
