#pragma once

#include <QString>

/// A named row that can be switched on and off (the rows of the table edit
/// dialog), with room for one more text its owner may use.
struct EmptyMarker {
    QString text;
    bool active = false;
    QString extra;
};
