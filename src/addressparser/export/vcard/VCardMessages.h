#pragma once

#include <QString>

/// Texts of the vCard export and its settings page; "!" + key + "!" when missing.
class VCardMessages {
public:
    static QString getString(const QString& key);
};
