// Fuzz target for the link search of the exhibitor loader: a page from any
// web server, so any bytes.
#include "InputFuzzTargets.h"

#include "addressparser/input/lists/ExhibitorPageLoader.h"
#include "addressparser/input/lists/LinkExtractor.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"

#include <QString>

void fuzzLinksOnce(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        AppLogger::setConsoleEnabled(false);
        AppLogger::setLogFilePath(QString());
        return true;
    }();
    (void)quiet;
    const QString page = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString base = QStringLiteral("http://fair.example");
    for (const QString& link : LinkExtractor::extractLinks(page)) {
        // Found links are never blank and come trimmed.
        if (link.isEmpty() || JavaString::trim(link) != link)
            __builtin_trap();
    }
    for (const QString& link : ExhibitorPageLoader::extractExhibitorLinks(page, base)) {
        if (!link.startsWith(base) || !link.contains(QLatin1String(ExhibitorPageLoader::EXHIBITOR_LINK_MARK)))
            __builtin_trap();
    }
    (void)ExhibitorPageLoader::cutExhibitorTable(page).size();
}

#ifndef KARVEX_FUZZ_REPLAY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzLinksOnce(data, size);
    return 0;
}
#endif
