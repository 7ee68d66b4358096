#pragma once

#include <QString>

/// Message accessors: one per bundle, each loaded once on first use in the
/// locale current then. A missing key yields "!" + key + "!".
class AddressParserMessages {
public:
    static QString getString(const QString& key);
    static QString missingKeyText(const QString& key);
};

class ViewUtilsMessages {
public:
    static QString getString(const QString& key);
    static QString missingKeyText(const QString& key);
};

class UtilMessages {
public:
    static QString getString(const QString& key);
    static QString missingKeyText(const QString& key);
};

class ExportEditionMessages {
public:
    static QString getString(const QString& key);
    static QString missingKeyText(const QString& key);
};
