// karvex-dev msg KEY [--lang de|en]: the text of KEY in the main bundle, or
// the missing-key form "!KEY!".
#include "DevCommand.h"

#include "util/Messages.h"

#include <QLocale>

static int runMsg(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString key;
    QString lang;
    // Options and key may come in any order; a repeated --lang replaces the earlier one, while a
    // second key ends in the usage message.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--lang")) {
            if (i + 1 >= args.size()) {
                err << "msg: --lang needs de or en\n";
                return 2;
            }
            lang = args.at(++i);
        } else if (a.startsWith(QLatin1String("--lang="))) {
            // "--lang=" has 7 characters, so "--lang=de" leaves "de".
            lang = a.mid(7);
        } else if (key.isNull()) {
            key = a;
        } else {
            err << "usage: karvex-dev msg KEY [--lang de|en]\n";
            return 2;
        }
    }
    if (key.isNull()) {
        err << "usage: karvex-dev msg KEY [--lang de|en]\n";
        return 2;
    }
    // The default locale is set before the text is fetched. Without --lang it is US English,
    // whatever the system uses. The value is checked only here, so both spellings of the option
    // share one check.
    if (lang == QLatin1String("de"))
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    else if (lang == QLatin1String("en") || lang.isNull())
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    else {
        err << "msg: unknown language " << lang << " (de or en)\n";
        return 2;
    }
    out << AddressParserMessages::getString(key) << "\n";
    // A missing key also ends with 0; only the printed form shows it.
    return 0;
}

KARVEX_DEV_COMMAND(msg, "msg", "KEY [--lang de|en]", runMsg)
