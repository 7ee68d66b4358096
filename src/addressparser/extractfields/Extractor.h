#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct AutoMapEntry;

/// Guesses the contact field an outside field name stands for: the name's
/// letters, lower-cased, are compared by prefix with German and English
/// keywords per field; a second phone or e-mail name moves to the second
/// phone or e-mail field.
class Extractor {
public:
    using KeywordRow = QPair<QString, QStringList>;

    /// Field id -> keywords, tried row by row and each row in its order.
    static const QList<KeywordRow>& keywords();
    /// The next field to take when a field is already used in the call.
    static QStringList fallbacks(const QString& fieldId);
    /// The tables are constant; kept so callers can prepare them early.
    static void initKeywords();

    /// Maps every entry without a field, in array order; entries with a
    /// field keep it and block nothing.
    static void autoMap(const QList<AutoMapEntry*>& entries);
    /// autoMap over one fresh entry per name: the field of each name, null
    /// where none fits.
    static QStringList autoMapNames(const QStringList& names);
    /// The name's letters only, lower case ("E-Mail Adresse" -> "emailadresse").
    static QString letterKey(const QString& name);
};
