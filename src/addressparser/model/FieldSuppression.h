#pragma once

#include <QString>
#include <QStringList>

/// Which record fields the user asked to suppress ("field.state.suppress",
/// "field.country.suppress").
class FieldSuppression {
public:
    static QStringList getSuppressedFieldIds();
    static bool isSuppressed(const QString& id);
};
