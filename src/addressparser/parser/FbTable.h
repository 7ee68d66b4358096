#pragma once

#include <QStringList>

/// The words that follow an academic title ("rer. nat.", "med.", "h.c."),
/// deciphered from "fb.properties" once.
class FbTable {
public:
    static constexpr const char* RESOURCE = "orv2/addressparser/parser/res/fb.properties";
    static const QStringList& entries();
};
