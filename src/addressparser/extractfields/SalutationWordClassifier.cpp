/*
 * Trims and lower-cases the text, then tests the title prefixes before the whole salutation words.
 */
#include "SalutationWordClassifier.h"

#include "util/JavaString.h"

#include <QStringList>

int SalutationWordClassifier::classify(const QString& text)
{
    if (text.isNull())
        return 0;
    const QString word = JavaString::toLowerCase(JavaString::trim(text));
    if (word.isEmpty())
        return 0;
    // Only the first letters count: "Prof. Dr." gives 5, "Dr. Prof." gives 4.
    if (word.startsWith(QLatin1String("prof")))
        return 5;
    if (word.startsWith(QLatin1String("dr")))
        return 4;
    // Entries must be lower case, because the word was lower-cased above.
    static const QStringList men{QStringLiteral("herrn"), QStringLiteral("herr"), QStringLiteral("hr."),
                                 QStringLiteral("mr."),   QStringLiteral("mr"),   QStringLiteral("mister")};
    static const QStringList women{QStringLiteral("frau"), QStringLiteral("fr."), QStringLiteral("ms"),
                                   QStringLiteral("ms."),  QString::fromUtf8("fr\u00e4ulein"), QStringLiteral("mrs."),
                                   QStringLiteral("mrs"),  QStringLiteral("miss")};
    // The whole text must match: "Herr" gives 1, but "Herr Meier" gives 0.
    if (men.contains(word))
        return 1;
    if (women.contains(word))
        return 2;
    return 0;
}
