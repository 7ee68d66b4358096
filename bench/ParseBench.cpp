#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParseController.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "util/Regex.h"

#include <benchmark/benchmark.h>

#include <QLocale>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <vector>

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
    // The steady state: tables loaded, the patterns searched often in
    // machine code (made on a thread of its own, which on one core waits
    // for a turn).
    for (int i = 0; i < 20 && text.size() < 100000; ++i) {
        AddressVO record;
        record.setInputText(text);
        controller.run(&record, nullptr);
    }
    Regex::waitForMachineCode();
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

// Address blocks of many countries and kinds, for the slowest of many
// parses: each template gets a running number in its house number and
// phone, so no two blocks are the same text.
const char* const kMixed[] = {
    "Best regards,\n\nOliver Grant\nHead of Sales\nNorthbridge Tools Ltd\nUnit %1, Kelvin Park\nStation Road\n"
    "Reading RG1 8AX\nUnited Kingdom\nT: +44 118 496 %1\noliver.grant@northbridge.co.uk",
    "Cumprimentos,\nMarta Sousa\nRua do Carmo %1\n1200-094 Lisboa\nPortugal\nTel. +351 21 342 %1",
    "Ion Marin\nStrada Lipscani nr. %1\n030031 București\nRomania\nTel: +40 21 312 %1",
    "Avenida Paulista, %1\nBela Vista\nSão Paulo - SP\n01310-200\nBrasil",
    "Rua Augusta %1, 1100-048 Lisboa, Portugal",
    "Mit freundlichen Grüßen\nJan Roth\nRoth Metallbau GmbH\nIndustriestraße %1\n70565 Stuttgart\n"
    "Tel. 0711 123 %1\nj.roth@roth-metallbau.de",
    "Impressum\nAlpenblick AG\nBahnhofstrasse %1\n8001 Zürich\nVertreten durch: Beat Keller\nTelefon: +41 44 211 %1",
    "Sophie Martin\n%1 rue de la République\n69002 Lyon\nFrance\nTél. +33 4 78 42 %1",
    "Javier Ruiz\nCalle de Alcalá %1\n28014 Madrid\nEspaña\nTel. +34 91 521 %1",
    "Anna Kowalska\nul. Marszałkowska %1\n00-514 Warszawa\nPolska",
    "John Miller\n%1 Market Street\nSan Francisco, CA 94103\nUSA\nPhone (415) 555-%1",
    "Eva Nilsson\nStorgatan %1\n114 55 Stockholm\nSverige",
    "Kirkeveien %1",
    "Rue Sainte-Catherine, Bordeaux",
};

QString mixedBlock(int i)
{
    const int n = int(std::size(kMixed));
    return QString::fromUtf8(kMixed[i % n]).replace(QLatin1String("%1"), QString::number(10 + i % 90));
}

// 1,000 mixed blocks with the international parser: the median and the
// slowest single parse, as counters (microseconds).
void BM_MixedBlocks(benchmark::State& state)
{
    PreferenceStore* store = setup().store.get();
    store->setValue(QStringLiteral("parser.international.active"), true);
    ParseController controller(store);
    controller.setApplyFormats(false);
    // loading the tables and rules is the first parse's work, not a parse's
    for (int i = 0; i < 20 * int(std::size(kMixed)); ++i) {
        AddressVO record;
        record.setInputText(mixedBlock(i));
        controller.run(&record, nullptr);
    }
    Regex::waitForMachineCode();
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < 1000; ++i) {
            AddressVO record;
            record.setInputText(mixedBlock(i));
            const auto start = std::chrono::steady_clock::now();
            controller.run(&record, nullptr);
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(record.getZip());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["max_us"] = micros.back();
    store->setValue(QStringLiteral("parser.international.active"), false);
}

} // namespace

// CPU time of the whole process: the watchdog, the machine-code thread and
// any worker count as the parse's.
BENCHMARK(BM_MixedBlocks)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(BM_Signature)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Imprint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Long4000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_LongPaste)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_MAIN();
