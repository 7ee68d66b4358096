// karvex-dev record [--format]: reads "AddressVO_<Field>=value" lines from
// stdin into a contact record and prints the record's text form; with
// --format, applies the stored address formats of the user's preferences
// first and prints the record's address block instead.
#include "DevCommand.h"

#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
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

    AddressVO record;
    QTextStream in(stdin);
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    int bad = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (JavaString::trim(line).isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? JavaString::trim(line) : JavaString::trim(line.left(eq));
        if (eq < 0 || !AddressVO::isFieldId(key)) {
            err << "record: line " << lineNo << ": not a field of the record: " << key << "\n";
            ++bad;
            continue;
        }
        const QString value = line.mid(eq + 1);
        if (key == QLatin1String("AddressVO_Country"))
            record.setCountry(value);
        else if (key == QLatin1String("AddressVO_street1"))
            record.setStreet1(value);
        else if (key == QLatin1String("AddressVO_street2"))
            record.setStreet2(value);
        else
            record.setField(value, key);
    }
    if (bad > 0)
        return 2;

    if (!format) {
        out << record.toString();
        return 0;
    }
    PreferenceStoreFile::load(false, QStringLiteral("KVO_SL_FREE"));
    out << record.applyFormats(*PreferenceStoreFile::getPreferenceStore());
    return 0;
}

KARVEX_DEV_COMMAND(record, "record", "[--format] < AddressVO_<Field>=value lines", runRecord)
