#include "ParserWarmUp.h"

#include "CountryNameMatcher.h"
#include "ParseController.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"

#include <QElapsedTimer>

#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ParserWarmUp"));
    return LOG;
}

struct WarmUpState {
    std::mutex mutex;
    std::condition_variable ended;
    bool started = false;
    bool done = false;
};

WarmUpState& state()
{
    static auto* s = new WarmUpState(); // the thread may outlive static destruction
    return *s;
}

void warmUp(PreferenceStore* store)
{
    pthread_setname_np(pthread_self(), "Parser-WarmUp");
    // The lowest share of the processor for this thread alone: the window,
    // the tray and a parse the user asks for go first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
    try {
        QElapsedTimer timer;
        timer.start();
        const QLocale ui = CountryNameMatcher::uiLocale(store);
        // Once with the country named and once without, as most blocks from
        // the user's own country come: a block without a country line makes
        // the parser try rules the named country alone never reaches.
        for (const QString& country : {ParserWarmUp::likelyCountry(), QString()}) {
            AddressVO record;
            record.setInputText(ParserWarmUp::sampleBlock(country, ui));
            ParseController(store).run(&record, nullptr, ParseRunOptions{false});
        }
        logger()->info(QStringLiteral("Parser ready after ") + QString::number(timer.elapsed()) +
                       QStringLiteral(" ms"));
    } catch (const std::exception& e) {
        logger()->errorWithCause(QStringLiteral("The parser's warm-up failed; the first parse prepares it"), e);
    } catch (...) {
        logger()->error(QStringLiteral("The parser's warm-up failed; the first parse prepares it"));
    }
    WarmUpState& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.done = true;
    }
    s.ended.notify_all();
}

} // namespace

void ParserWarmUp::start(PreferenceStore* store)
{
    WarmUpState& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.started)
            return;
        s.started = true;
    }
    try {
        std::thread(warmUp, store).detach();
    } catch (const std::exception& e) {
        logger()->errorWithCause(QStringLiteral("Cannot start the parser's warm-up"), e);
        std::lock_guard<std::mutex> lock(s.mutex);
        s.done = true;
    }
}

bool ParserWarmUp::waitUntilDone(int ms)
{
    WarmUpState& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    return s.ended.wait_for(lock, std::chrono::milliseconds(ms), [&s] { return s.started && s.done; });
}

QString ParserWarmUp::likelyCountry()
{
    const QString code = QLocale::territoryToCode(QLocale::system().territory());
    return code.size() == 2 ? code : QStringLiteral("DE");
}

QString ParserWarmUp::sampleBlock(const QString& countryIso, const QLocale& uiLocale)
{
    const bool german = uiLocale.language() == QLocale::German;
    QString country = CountryNameMatcher::displayNameForIso(countryIso, uiLocale);
    if (country.isNull() || country == countryIso)
        country = QString();
    // A signature as mail brings it: every kind of line the steps look for,
    // and the country's name, which makes its rules the ones tried.
    QString block = german ? QStringLiteral("Mit freundlichen Grüßen\n\n") : QStringLiteral("Best regards,\n\n");
    block += QStringLiteral("Dr. Alex Beispiel\n");
    block += german ? QStringLiteral("Leiter Vertrieb\n") : QStringLiteral("Head of Sales\n");
    block += QStringLiteral("Beispiel Handels GmbH\nBeispielstraße 12\n12345 Beispielstadt\n");
    if (!country.isEmpty())
        block += country + QLatin1Char('\n');
    block += QStringLiteral("Tel. +49 30 1234567\nFax +49 30 1234568\nalex.beispiel@example.com\nwww.example.com\n");
    return block;
}
