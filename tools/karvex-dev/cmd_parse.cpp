// karvex-dev parse [--international|--german] [--language de|en] [--prefs FILE]
//                  [--separator TEXT] [--flat-table] [--jsonl]
// Parses address text as the main view does, with the separator choice
// ("<AUTO>" unless given: "<OFF>", "<TAB>", ";", ...) and the flat-table
// switch of its input area. Plain mode: the whole of stdin
// is one input; prints "AddressVO_<Field>=value" per non-empty field in field
// order (line breaks inside a value as "\n"). --jsonl: one JSON object per
// input line {"id", "text", optional "variant": "de" | "intl"}, one result
// line {"id", "fields", "micros"} per input. Each input is parsed up to the
// controller's bound (ParseController::kMaxParsedLength characters).
#include "DevCommand.h"

#include "addressparser/extractfields/ExtractFieldsStage.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParseController.h"
#include "addressparser/parser/ParserStep.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/ProgressMonitor.h"
#include "util/AppLogger.h"
#include "util/CipherPreferenceStore.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cstdio>

namespace {
struct ParseOptions {
    int variant = 0; // 0 from the settings, 1 German-speaking, 2 international
    QString language;
    QString prefsFile;
    bool jsonl = false;
    QString separator = QStringLiteral("<AUTO>");
    bool flatTable = false;
    qint64 stepLimitMs = -1; // the parser's own limit when negative
    bool stepsOnWorkers = false;
};

const char* const kUsage = "[--international|--german] [--language de|en] [--prefs FILE] [--separator TEXT] "
                           "[--flat-table] [--jsonl] [--step-limit MS] [--steps-on-workers]";

void setVariant(PreferenceStore& store, int variant)
{
    if (variant == 1)
        store.setValue(QStringLiteral("parser.international.active"), false);
    else if (variant == 2)
        store.setValue(QStringLiteral("parser.international.active"), true);
}

QString escapeValue(const QString& v)
{
    QString r = v;
    r.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    r.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    r.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return r;
}

// Both output forms list the non-empty fields in field order.
template <typename Visit>
void forEachFilledField(const AddressVO& record, Visit visit)
{
    for (const QString& id : AddressVO::fieldIds()) {
        const QString v = record.getField(id);
        if (!v.isEmpty())
            visit(id, v);
    }
}

void parseInto(ParseController& controller, AddressVO& record, const QString& text)
{
    record.setInputText(text);
    controller.run(&record, std::make_shared<SimpleProgressMonitor>());
}

QByteArray readAll(FILE* in)
{
    QFile f;
    if (!f.open(in, QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
} // namespace

static int runParse(const QStringList& args, QTextStream& out, QTextStream& err)
{
    ParseOptions o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--international"))
            o.variant = 2;
        else if (a == QLatin1String("--german"))
            o.variant = 1;
        else if (a == QLatin1String("--jsonl"))
            o.jsonl = true;
        else if (a == QLatin1String("--flat-table"))
            o.flatTable = true;
        else if (a == QLatin1String("--steps-on-workers"))
            o.stepsOnWorkers = true;
        else if (a == QLatin1String("--step-limit") && i + 1 < args.size()) {
            bool ok = false;
            o.stepLimitMs = args.at(++i).toLongLong(&ok);
            if (!ok || o.stepLimitMs < 1) {
                err << "parse: --step-limit wants a number of milliseconds (1 or more)\n";
                return 2;
            }
        }
        else if (a == QLatin1String("--separator") && i + 1 < args.size())
            o.separator = args.at(++i);
        else if ((a == QLatin1String("--language") || a == QLatin1String("--prefs")) && i + 1 < args.size())
            (a == QLatin1String("--language") ? o.language : o.prefsFile) = args.at(++i);
        else {
            err << "usage: karvex-dev parse " << kUsage << "\n";
            return 2;
        }
    }
    if (!o.language.isNull() && o.language != QLatin1String("de") && o.language != QLatin1String("en")) {
        err << "parse: unknown language " << o.language << " (de or en)\n";
        return 2;
    }
    // Tool output is the result; log entries go nowhere near stdout.
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(QString());
    ParserServiceProviders::install();
    ExtractFieldsStage::install();
    // For probing the time limit: short limits, and steps left running on
    // their workers when the process ends.
    if (o.stepLimitMs > 0 || o.stepsOnWorkers) {
        TimeLimitPolicy policy;
        if (o.stepLimitMs > 0) {
            policy.limitMs = o.stepLimitMs;
            policy.pollMs = qMin<qint64>(policy.pollMs, o.stepLimitMs);
        }
        policy.handOff = o.stepsOnWorkers;
        ParserStep::setTimeLimitPolicy(policy);
    }

    std::shared_ptr<PreferenceStore> store = std::make_shared<PreferenceStore>();
    if (!o.prefsFile.isNull()) {
        // The program keeps its settings enciphered; a hand-written plain
        // properties file is read as it stands. Nothing is ever saved back.
        store = std::make_shared<CipherPreferenceStore>(o.prefsFile, false);
        try {
            store->load();
        } catch (const std::exception&) {
            store = std::make_shared<PreferenceStore>(o.prefsFile);
            try {
                store->load();
            } catch (const std::exception& e) {
                err << "parse: cannot read " << o.prefsFile << ": " << e.what() << "\n";
                return 1;
            }
        }
    }
    if (!o.language.isNull()) {
        store->setValue(QStringLiteral("language"), o.language);
        QLocale::setDefault(o.language == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany)
                                                               : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // The main view takes these two from its controls.
    store->setValue(QStringLiteral("parser.part_separator"), o.separator);
    store->setValue(QStringLiteral("parser.flat_table"), o.flatTable);
    setVariant(*store, o.variant);
    PreferenceStoreFile::setPreferenceStoreForTesting(store);

    ParseController controller(store.get());
    controller.setApplyFormats(false);

    if (!o.jsonl) {
        const QString text = QString::fromUtf8(readAll(stdin));
        AddressVO record;
        parseInto(controller, record, text);
        forEachFilledField(record,
                           [&](const QString& id, const QString& v) { out << id << "=" << escapeValue(v) << "\n"; });
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
        return 0;
    }

    int bad = 0;
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        err << "parse: cannot read stdin\n";
        return 1;
    }
    while (!in.atEnd()) {
        const QByteArray line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        QJsonParseError perr;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &perr);
        if (!doc.isObject()) {
            err << "parse: skipped a line that is no JSON object: " << perr.errorString() << "\n";
            ++bad;
            continue;
        }
        const QJsonObject obj = doc.object();
        const QString variant = obj.value(QStringLiteral("variant")).toString();
        setVariant(*store, variant == QLatin1String("de") ? 1 : variant == QLatin1String("intl") ? 2 : o.variant);
        AddressVO record;
        QElapsedTimer timer;
        timer.start();
        parseInto(controller, record, obj.value(QStringLiteral("text")).toString());
        const qint64 micros = timer.nsecsElapsed() / 1000;
        QJsonObject fields;
        forEachFilledField(record, [&](const QString& id, const QString& v) { fields.insert(id, v); });
        QJsonObject result;
        result.insert(QStringLiteral("id"), obj.value(QStringLiteral("id")));
        result.insert(QStringLiteral("fields"), fields);
        result.insert(QStringLiteral("micros"), micros);
        out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)) << "\n";
        out.flush();
    }
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
    return bad ? 1 : 0;
}

KARVEX_DEV_COMMAND(parse, "parse", kUsage, runParse)
