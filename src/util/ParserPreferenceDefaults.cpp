#include "ParserPreferenceDefaults.h"

#include "JavaString.h"
#include "PreferenceStore.h"

#include <QLocale>

void ParserPreferenceDefaults::apply(PreferenceStore& store)
{
    // Every switch gets its default on every start: registering them only
    // while "parser.name.active" is unknown turned the other steps off as
    // soon as the user had changed that one switch.
    // Held as texts once: this runs before every parse.
    static const QString kSteps[] = {
        QStringLiteral("parser.name.active"),  QStringLiteral("parser.company.active"),
        QStringLiteral("parser.job_title.active"), QStringLiteral("parser.address.active"),
        QStringLiteral("parser.phone.active"), QStringLiteral("parser.email.active"),
        QStringLiteral("parser.url.active"),   QStringLiteral("parser.tax_parser.active"),
    };
    for (const QString& key : kSteps)
        store.setDefault(key, true);

    QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    const QString setting = store.getString(QStringLiteral("language"));
    if (!setting.isEmpty()) {
        const QString chosen = JavaString::toLowerCase(JavaString::trim(setting));
        if (chosen == QLatin1String("de") || chosen == QLatin1String("en"))
            language = chosen;
    }
    const QString code = language.toUpper();
    const bool german = code == QLatin1String("DE") || code == QLatin1String("CH") || code == QLatin1String("AT");
    store.setDefault(QStringLiteral("parser.international.active"), !german);
    store.setDefault(QStringLiteral("parser.address_schema"), QStringLiteral("AUTO"));
    store.setDefault(QStringLiteral("parser.guess.state"), true);
    store.setDefault(QStringLiteral("field.country.suppress"), false);
    store.setDefault(QStringLiteral("field.state.suppress"), false);
}
