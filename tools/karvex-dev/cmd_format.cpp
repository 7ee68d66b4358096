// karvex-dev format phone PARAMETER NUMBER: NUMBER laid out by the telephone
// formatter with its five-field PARAMETER ("1;1;0;true;+49"), split by the
// parser's own phone recognizer as in the program.
#include "DevCommand.h"

#include "addressparser/model/AddressVO.h"
#include "addressparser/model/PhoneNumberFormatter.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "util/AppLogger.h"

static int runFormat(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 3 || args.at(0) != QLatin1String("phone")) {
        err << "usage: karvex-dev format phone PARAMETER NUMBER\n";
        return 2;
    }
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(QString());
    ParserServiceProviders::install();
    PhoneNumberFormatter formatter;
    formatter.setParameter(args.at(1));
    AddressVO record;
    out << formatter.format(args.at(2), record) << "\n";
    return 0;
}

KARVEX_DEV_COMMAND(format, "format", "phone PARAMETER NUMBER", runFormat)
