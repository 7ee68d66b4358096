// karvex-dev vcard [--rev 20100317T193600Z]: reads "AddressVO_<Field>=value"
// lines from stdin into a contact record and prints the card the vCard
// export writes for it (CR LF line ends, UTF-8). --rev fixes the REV moment
// (UTC, yyyyMMddTHHmmssZ) so the output can be compared byte for byte.
#include "DevCommand.h"
#include "RecordInput.h"

#include "addressparser/export/vcard/VCardBuilder.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"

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
    const int bad = readRecordLines(in, QStringLiteral("vcard"), err,
                                    [&](const QString& key, const QString& value) { record.setField(value, key); });
    if (bad > 0)
        return 2;
    out.setEncoding(QStringConverter::Utf8);
    out << VCardBuilder(&record).buildVCardText(revision);
    out.flush();
    return 0;
}

KARVEX_DEV_COMMAND(vcard, "vcard", "[--rev 20100317T193600Z] < AddressVO_<Field>=value lines", runVCard)
