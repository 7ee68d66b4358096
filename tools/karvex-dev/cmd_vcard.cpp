// karvex-dev vcard [--rev 20100317T193600Z]: reads "AddressVO_<Field>=value"
// lines from stdin into a contact record and prints the card the vCard
// export writes for it (CR LF line ends, UTF-8). --rev fixes the REV moment
// (UTC, yyyyMMddTHHmmssZ) so the output can be compared byte for byte.
// karvex-dev vcard --read [--encoding NAME]: the other way round: reads vCard
// text from stdin and prints each record's non-empty "AddressVO_<Field>=value"
// lines, a blank line between records.
#include "DevCommand.h"
#include "RecordInput.h"

#include "addressparser/export/vcard/VCardBuilder.h"
#include "addressparser/input/vcard/VCardReader.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "util/AppLogger.h"
#include "util/PreferenceStoreFile.h"

#include <QFile>
#include <QTimeZone>
#include <cstdio>

static int readVCards(const QString& encoding, QTextStream& out)
{
    // Country codes from the parser's tables and the user's field
    // suppression, as the program's vCard input applies them.
    ParserServiceProviders::install();
    PreferenceStoreFile::loadForReading(QStringLiteral("KVO_SL_FREE"));
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 1;
    const VCardReader reader(encoding);
    const auto records = reader.readRecords(in);
    out.setEncoding(QStringConverter::Utf8);
    bool first = true;
    for (const auto& record : records) {
        if (!first)
            out << "\n";
        first = false;
        for (const QString& id : AddressVO::fieldIds()) {
            const QString value = record->getField(id);
            if (!value.isEmpty())
                out << id << '=' << value << '\n';
        }
    }
    out.flush();
    return 0;
}

static int runVCard(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.value(0) == QLatin1String("--read")) {
        // Failures go to stderr through the console log; no log file.
        AppLogger::setLogFilePath(QString());
        if (args.size() == 1)
            return readVCards(QString(), out);
        if (args.size() == 3 && args[1] == QLatin1String("--encoding"))
            return readVCards(args[2], out);
        err << "usage: karvex-dev vcard --read [--encoding NAME] < card text\n";
        return 2;
    }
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

KARVEX_DEV_COMMAND(vcard, "vcard", "[--rev 20100317T193600Z] < AddressVO_<Field>=value lines | --read [--encoding NAME] < card text", runVCard)
