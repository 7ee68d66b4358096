#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParseController.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <benchmark/benchmark.h>

#include <QLocale>

namespace {

const char* const kSignature = "Mit freundlichen Grüßen\n"
                               "\n"
                               "Dipl.-Ing. Katrin Vogelsang\n"
                               "Projektleiterin Vertrieb\n"
                               "Vogelsang Fördertechnik GmbH\n"
                               "Gewerbering 17\n"
                               "33602 Bielefeld\n"
                               "Tel.: +49 521 98 76 54-0\n"
                               "Fax: +49 521 98 76 54-99\n"
                               "Mobil: 0170 1234567\n"
                               "k.vogelsang@vogelsang-foerdertechnik.de\n"
                               "www.vogelsang-foerdertechnik.de\n";

const char* const kImprint = "Impressum\n"
                             "Angaben gemäß § 5 TMG\n"
                             "Seeblick Hotelbetriebs GmbH\n"
                             "Uferpromenade 3\n"
                             "88131 Lindau (Bodensee)\n"
                             "Vertreten durch: Stefanie Amann\n"
                             "Telefon: 08382 94 55 0\n"
                             "E-Mail: rezeption@seeblick-lindau.de\n"
                             "Registergericht: Amtsgericht Kempten (Allgäu)\n"
                             "Registernummer: HRB 10 221\n"
                             "Umsatzsteuer-Identifikationsnummer: DE 298 765 432\n";

struct Setup {
    Setup()
    {
        AppLogger::setConsoleEnabled(false);
        AppLogger::setLogFilePath(QString());
        ParserServiceProviders::install();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        store = std::make_shared<PreferenceStore>();
        store->setValue(QStringLiteral("language"), QStringLiteral("de"));
        store->setValue(QStringLiteral("parser.part_separator"), QStringLiteral("<AUTO>"));
        store->setValue(QStringLiteral("parser.flat_table"), false);
        store->setValue(QStringLiteral("parser.international.active"), false);
        PreferenceStoreFile::setPreferenceStoreForTesting(store);
    }
    std::shared_ptr<PreferenceStore> store;
};

Setup& setup()
{
    static Setup s;
    return s;
}

void parseText(benchmark::State& state, const QString& text)
{
    ParseController controller(setup().store.get());
    controller.setApplyFormats(false);
    for (auto _ : state) {
        AddressVO record;
        record.setInputText(text);
        controller.run(&record, nullptr);
        benchmark::DoNotOptimize(record.getZip());
    }
}

// About 4,000 characters, as much as the main view's input area holds:
// a long mail thread with an address block in the middle.
QString longInput()
{
    QString text;
    const QString filler = QStringLiteral(
        "> Vielen Dank für Ihre Nachricht vom Dienstag; wir melden uns zu den offenen Punkten bis Ende der Woche.\n");
    while (text.size() < 1800)
        text += filler;
    text += QString::fromUtf8(kSignature);
    while (text.size() < 4000)
        text += filler;
    return text.left(4000);
}

// A paste of state.range(0) MiB (UTF-8) of signatures, as table and web
// inputs or karvex-dev may hand it over: the controller's bound keeps a
// 4 MiB text at about the time of a 1 MiB one.
QString pasteOf(qsizetype mebibytes)
{
    const QByteArray one = QByteArray(kSignature) + '\n';
    QByteArray bytes;
    while (bytes.size() < mebibytes * 1024 * 1024)
        bytes += one;
    return QString::fromUtf8(bytes.left(mebibytes * 1024 * 1024));
}

void BM_LongPaste(benchmark::State& state)
{
    parseText(state, pasteOf(state.range(0)));
}

void BM_Signature(benchmark::State& state)
{
    parseText(state, QString::fromUtf8(kSignature));
}
void BM_Imprint(benchmark::State& state)
{
    parseText(state, QString::fromUtf8(kImprint));
}
void BM_Long4000(benchmark::State& state)
{
    parseText(state, longInput());
}

} // namespace

BENCHMARK(BM_Signature)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Imprint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Long4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongPaste)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_MAIN();
