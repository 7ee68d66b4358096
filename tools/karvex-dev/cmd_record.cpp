// karvex-dev record [--format]: reads "AddressVO_<Field>=value" lines from
// stdin into a contact record and prints the record's text form; with
// --format, applies the stored address formats of the user's preferences
// first and prints the record's address block instead.
#include "DevCommand.h"
#include "RecordInput.h"

#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "util/AppLogger.h"
#include "util/KvException.h"
#include "util/PreferenceStoreFile.h"

#include <cstdio>

static int runRecord(const QStringList& args, QTextStream& out, QTextStream& err)
{
    bool format = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--format")) {
            format = true;
        } else {
            err << "usage: karvex-dev record [--format] < lines\n";
            return 2;
        }
    }
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(QString());
    // Country codes and phone layouts come from the parser's tables, as in
    // the program.
    ParserServiceProviders::install();

    AddressVO record;
    QTextStream in(stdin);
    const int bad = readRecordLines(in, QStringLiteral("record"), err, [&](const QString& key, const QString& value) {
        // These three setters do more than store the text (the country's
        // ISO code, line breaks in a street), as the form does.
        if (key == QLatin1String("AddressVO_Country"))
            record.setCountry(value);
        else if (key == QLatin1String("AddressVO_street1"))
            record.setStreet1(value);
        else if (key == QLatin1String("AddressVO_street2"))
            record.setStreet2(value);
        else
            record.setField(value, key);
    });
    if (bad > 0)
        return 2;

    if (!format) {
        out << record.toString();
        return 0;
    }
    PreferenceStoreFile::loadForReading(QStringLiteral("KVO_SL_FREE"));
    out << record.applyFormats(*PreferenceStoreFile::getPreferenceStore());
    return 0;
}

KARVEX_DEV_COMMAND(record, "record", "[--format] < AddressVO_<Field>=value lines", runRecord)
