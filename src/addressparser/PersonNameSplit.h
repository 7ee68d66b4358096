#pragma once

#include <QString>

/// A text split as a person name, with the salutation of its first name.
struct PersonNameSplit {
    QString salutation;
    QString firstName;
    QString lastName;

    /// False when the text does not split as a person name. (Apart from the
    /// view: the parser's headers must not meet the UI's.)
    static bool split(const QString& text, PersonNameSplit& result);
};
