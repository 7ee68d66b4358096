// karvex-dev vcard [--rev 20100317T193600Z]: reads "AddressVO_<Field>=value"
// lines from stdin into a contact record and prints the card the vCard
// export writes for it (CR LF line ends, UTF-8). --rev fixes the REV moment
// (UTC, yyyyMMddTHHmmssZ) so the output can be compared byte for byte.
#include "DevCommand.h"

#include "addressparser/export/vcard/VCardBuilder.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"

#include <QTimeZone>
#include <cstdio>

static int runVCard(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QDateTime revision = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rev") && i + 1 < args.size()) {
            revision = QDateTime::fromString(args[++i], QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
            revision.setTimeZone(QTimeZone::utc());
            if (!revision.isValid()) {
                err << "vcard: --rev wants yyyyMMddTHHmmssZ, e.g. 20100317T193600Z\n";
                return 2;
            }
        } else {
            err << "usage: karvex-dev vcard [--rev 20100317T193600Z] < lines\n";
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
            err << "vcard: line " << lineNo << ": not a field of the record: " << key << "\n";
            ++bad;
            continue;
        }
        record.setField(line.mid(eq + 1), key);
    }
    if (bad > 0)
        return 2;
    out.setEncoding(QStringConverter::Utf8);
    out << VCardBuilder(&record).buildVCardText(revision);
    out.flush();
    return 0;
}

KARVEX_DEV_COMMAND(vcard, "vcard", "[--rev 20100317T193600Z] < AddressVO_<Field>=value lines", runVCard)
