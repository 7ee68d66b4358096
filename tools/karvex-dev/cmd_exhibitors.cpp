// karvex-dev exhibitors URL: loads a trade fair's exhibitor list from the
// list page at URL, as the exhibitor list input does, and prints the text it
// hands to its table: one line per exhibitor, the lines of its address table
// joined by "~#~". Load failures go to stderr, one per line, exit code 1.
// The user's proxy setting applies.
#include "DevCommand.h"

#include "addressparser/input/lists/ExhibitorPageLoader.h"
#include "addressparser/parser/ProgressMonitor.h"
#include "util/AppLogger.h"
#include "util/ErrorList.h"
#include "util/PreferenceStoreFile.h"

static int runExhibitors(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "usage: karvex-dev exhibitors URL\n";
        return 2;
    }
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(QString());
    PreferenceStoreFile::loadForReading(QStringLiteral("KVO_SL_FREE"));
    ErrorList errors;
    SimpleProgressMonitor monitor;
    const QString text = ExhibitorPageLoader::loadExhibitors(args.first(), errors, monitor);
    out << text;
    for (const QString& error : errors.getErrors())
        err << "exhibitors: " << error << "\n";
    return errors.hasErrors() ? 1 : 0;
}

KARVEX_DEV_COMMAND(exhibitors, "exhibitors", "URL", runExhibitors)
