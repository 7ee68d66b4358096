#pragma once

#include <QString>

/// Texts of the export settings, the integration wizard and the account
/// dialogs; "!" + key + "!" when missing.
class ExportMessages {
public:
    static QString getString(const QString& key);
};
