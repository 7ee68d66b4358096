// karvex-dev webform automap NAME...
// Maps the names in one call, as the wizard's AutoMap button does, and
// prints one line per name: the name, a tab, the field id ("-" when the
// name stays unmapped).
#include "DevCommand.h"

#include "addressparser/extractfields/Extractor.h"


namespace {
const char* const kUsage = "automap NAME...";
}

static int runWebForm(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() < 2 || args.first() != QLatin1String("automap")) {
        err << "usage: karvex-dev webform " << kUsage << "\n";
        return 2;
    }
    const QStringList names = args.mid(1);
    const QStringList fields = Extractor::autoMapNames(names);
    for (qsizetype i = 0; i < names.size(); ++i)
        out << names.at(i) << "\t" << (fields.at(i).isNull() ? QStringLiteral("-") : fields.at(i)) << "\n";
    return 0;
}

KARVEX_DEV_COMMAND(webform, "webform", kUsage, runWebForm)
