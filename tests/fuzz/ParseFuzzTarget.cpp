// Fuzz target for the parse controller: any bytes, read as UTF-8 (as the
// clipboard text arrives), must give a record within the step limits;
// nothing may crash. Each stage gets a small time limit, so a hang shows
// as a run longer than that limit times the number of stages.
#include "ParseFuzzTarget.h"

#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParseController.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/ParserStep.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
struct Harness {
    Harness()
    {
        AppLogger::setConsoleEnabled(false);
        AppLogger::setLogFilePath(QString());
        ParserServiceProviders::install();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TimeLimitPolicy policy;
        policy.limitMs = kFuzzStepLimitMs;
        policy.pollMs = 5;
        ParserStep::setTimeLimitPolicy(policy);
        store = std::make_shared<PreferenceStore>();
        store->setValue(QStringLiteral("language"), QStringLiteral("de"));
        PreferenceStoreFile::setPreferenceStoreForTesting(store);
    }
    std::shared_ptr<PreferenceStore> store;
};

Harness& harness()
{
    static Harness* h = new Harness; // lives to the end of the process
    return *h;
}
} // namespace

void fuzzParseOnce(const uint8_t* data, size_t size)
{
    Harness& h = harness();
    // The first byte picks the settings the main view may hand over; the
    // rest is the input text.
    const uint8_t mode = size > 0 ? data[0] : 0;
    const QString text = size > 1 ? QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)) : QString();
    static const char* const kSeparators[] = {"<AUTO>", "<OFF>", "<TAB>", ",", ";", "-", "|", ""};
    h.store->setValue(QStringLiteral("parser.part_separator"), QString::fromLatin1(kSeparators[mode & 7]));
    h.store->setValue(QStringLiteral("parser.flat_table"), (mode & 8) != 0);
    h.store->setValue(QStringLiteral("parser.international.active"), (mode & 16) != 0);
    ParseController controller(h.store.get());
    controller.setApplyFormats((mode & 32) != 0);
    AddressVO record;
    record.setInputText(text);
    controller.run(&record, nullptr);
    // Read every field so the sanitizers see the whole record.
    size_t total = 0;
    for (const QString& id : AddressVO::fieldIds())
        total += size_t(record.getField(id).size());
    (void)total;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzParseOnce(data, size);
    return 0;
}
