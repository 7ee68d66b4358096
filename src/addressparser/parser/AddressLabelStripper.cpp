#include "AddressLabelStripper.h"

#include "util/StringUtil.h"

const QStringList& AddressLabelStripper::labels()
{
    // The address labels first; then the labels web forms put before the
    // company field, in the languages the parser reads ("Firma: ...",
    // "Company name: ...", "Azienda: ...", "Bedrijf: ...").
    static const QStringList l{
        QStringLiteral("anschrift:"),     QStringLiteral("adresse:"),      QStringLiteral("address:"),
        QStringLiteral("firma:"),         QStringLiteral("firmenname:"),   QStringLiteral("unternehmen:"),
        QStringLiteral("company name:"),  QStringLiteral("company:"),      QStringLiteral("organization:"),
        QStringLiteral("organisation:"),  QStringLiteral("entreprise:"),   QStringLiteral("société:"),
        QStringLiteral("azienda:"),       QStringLiteral("ragione sociale:"), QStringLiteral("empresa:"),
        QStringLiteral("bedrijf:"),       QStringLiteral("bedrijfsnaam:"), QStringLiteral("företag:"),
        QStringLiteral("virksomhed:"),    QStringLiteral("nazwa firmy:"),
        // Bilingual forms name a field twice ("Entreprise / Company: ..."):
        // the first name and its slash go, then the label after it.
        QStringLiteral("entreprise /"),   QStringLiteral("société /"),     QStringLiteral("firma /"),
        QStringLiteral("unternehmen /"),  QStringLiteral("azienda /"),     QStringLiteral("empresa /"),
        QStringLiteral("bedrijf /"),      QStringLiteral("företag /"),     QStringLiteral("company /")};
    return l;
}

QString AddressLabelStripper::strip(const QString& text)
{
    return StringUtil::stripPrefixes(text, labels());
}
