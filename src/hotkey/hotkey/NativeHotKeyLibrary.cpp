/*
 * Finds, opens and caches the shared library whose four functions drive the hot keys. api() tries
 * absolute paths in order; loadFrom opens a file and resolves the functions, collecting failure
 * texts for the exception thrown when no path works. A successful load is kept in LibraryState
 * under its mutex, while a failed one is not remembered, so the next call tries again. Callers
 * pass return codes to check, which turns negative ones into exceptions.
 */
#include "NativeHotKeyLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <mutex>

namespace {

const char* const kFileName = "libkvk370.so";

struct LibraryState {
    std::mutex mutex;
    // While set, it takes precedence over the loaded library and all paths.
    std::shared_ptr<const NativeHotKeyApi> testApi;
    QString testPath;
    std::shared_ptr<const NativeHotKeyApi> loaded;
    QString loadedFrom;
};

LibraryState& state()
{
    static LibraryState s;
    return s;
}

QString describe(int rc)
{
    switch (rc) {
    case -1: return QStringLiteral("no X display reachable (X11 is needed for global hot keys)");
    case -2: return QStringLiteral("hot keys already registered by this process");
    case -3: return QStringLiteral("no hot keys registered");
    case -4: return QStringLiteral("invalid arguments");
    case -5: return QStringLiteral("system resources exhausted");
    default: return QStringLiteral("error");
    }
}

// Every library opened stays loaded for the process's lifetime: threads may
// still be inside one when the last caller is gone. The list keeps them
// reachable (it is never freed, so it outlives all static destructors);
// callers hold the state's lock.
QList<QLibrary*>& keptLibraries()
{
    static auto* kept = new QList<QLibrary*>();
    return *kept;
}

std::shared_ptr<const NativeHotKeyApi> loadFrom(const QString& path, QString& failure)
{
    auto* lib = new QLibrary(path);
    if (!lib->load()) {
        // The error text has to be read before the QLibrary is deleted.
        failure += QStringLiteral("\n") + lib->errorString();
        delete lib;
        return nullptr;
    }
    auto api = std::make_shared<NativeHotKeyApi>();
    // resolve returns null for a missing symbol; the four pointers are checked together below, so
    // a table with gaps is never handed out.
    api->startHotKey = reinterpret_cast<decltype(api->startHotKey)>(lib->resolve("startHotKey"));
    api->stopHotKey = reinterpret_cast<decltype(api->stopHotKey)>(lib->resolve("stopHotKey"));
    api->getHotKeyID = reinterpret_cast<decltype(api->getHotKeyID)>(lib->resolve("getHotKeyID"));
    api->copyActiveWindowSelection =
        reinterpret_cast<decltype(api->copyActiveWindowSelection)>(lib->resolve("copyActiveWindowSelection"));
    if (!api->startHotKey || !api->stopHotKey || !api->getHotKeyID || !api->copyActiveWindowSelection) {
        failure += QStringLiteral("\n") + path + QStringLiteral(": a function is missing");
        // Can be closed at once, unlike a complete library, because the table is dropped here and
        // no caller holds a pointer into it.
        lib->unload();
        delete lib;
        return nullptr;
    }
    keptLibraries().append(lib);
    return api;
}

} // namespace

QStringList NativeHotKeyLibrary::candidatePaths()
{
    QStringList paths;
    // applicationDirPath needs an application object; without one only the build directory, if
    // defined, is offered.
    if (QCoreApplication::instance()) {
        const QDir dir(QCoreApplication::applicationDirPath());
        paths << QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("lib/") + QLatin1String(kFileName)));
        // For a program in /opt/app/bin this gives /opt/app/lib/libkvk370.so, tried after
        // /opt/app/bin/lib/libkvk370.so.
        paths << QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../lib/") + QLatin1String(kFileName)));
    }
#ifdef KARVEX_BUILD_LIB_DIR
    paths << QDir::cleanPath(QStringLiteral(KARVEX_BUILD_LIB_DIR "/") + QLatin1String(kFileName));
#endif
    paths.removeDuplicates();
    return paths;
}

std::shared_ptr<const NativeHotKeyApi> NativeHotKeyLibrary::api()
{
    LibraryState& s = state();
    // Held while loading too, so that simultaneous first calls open the library once and
    // keptLibraries is changed by one thread at a time.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.testApi)
        return s.testApi;
    if (s.loaded)
        return s.loaded;
    const QStringList paths = s.testPath.isEmpty() ? candidatePaths() : QStringList{s.testPath};
    QString failure;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isAbsolute()) // never let the loader search
            continue;
        if (!QFileInfo::exists(path)) {
            failure += QStringLiteral("\n") + path + QStringLiteral(": not found");
            continue;
        }
        if (auto api = loadFrom(path, failure)) {
            s.loaded = api;
            s.loadedFrom = path;
            return api;
        }
    }
    throw NativeLibraryException(QStringLiteral("The hot-key library could not be loaded:") + failure);
}

void NativeHotKeyLibrary::setApiForTesting(std::shared_ptr<const NativeHotKeyApi> api)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // A null pointer switches back to the real library.
    state().testApi = std::move(api);
}

void NativeHotKeyLibrary::setLibraryPathForTesting(const QString& path)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().testPath = path;
    // Makes the next api() call load from the new path. The old library stays open in
    // keptLibraries, so tables already handed out keep working.
    state().loaded.reset();
}

void NativeHotKeyLibrary::check(int rc, const char* function)
{
    // Zero and above pass. A -4 from startHotKey gives "startHotKey() failed: invalid arguments
    // (code -4)".
    if (rc < 0)
        throw NativeLibraryException(QLatin1String(function) + QStringLiteral("() failed: ") + describe(rc) +
                                     QStringLiteral(" (code ") + QString::number(rc) + QStringLiteral(")"));
}
