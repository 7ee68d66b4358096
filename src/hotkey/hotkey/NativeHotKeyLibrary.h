#pragma once

#include "util/KvException.h"

#include <QString>
#include <QStringList>
#include <memory>

KV_DECLARE_EXCEPTION(NativeLibraryException, RuntimeException, "NativeLibraryException")

/// The four entry points of libkvk370 (see native/kvk370.h for the contract).
struct NativeHotKeyApi {
    using DataCallback = void (*)(void* user, int id, const char* text);
    using ResultCallback = void (*)(void* user, int code, const char* text);
    using TraceCallback = void (*)(void* user, const char* text);

    int (*startHotKey)(DataCallback data, void* dataUser, TraceCallback trace, void* traceUser, int count,
                       const char* const* applications, const int* modifiers, const int* virtualKeys,
                       int changeWindowMs, int copyDataMs) = nullptr;
    int (*stopHotKey)(TraceCallback trace, void* traceUser) = nullptr;
    int (*getHotKeyID)() = nullptr;
    int (*copyActiveWindowSelection)(ResultCallback result, void* resultUser, TraceCallback trace,
                                     void* traceUser, int flag) = nullptr;
};

/// Opens libkvk370 by absolute path from the program's lib folder, never
/// through the loader's search path, so that no other file of that name can
/// be slipped in. A failed load is not remembered: the next call tries again.
class NativeHotKeyLibrary {
public:
    NativeHotKeyLibrary() = delete;

    /// The loaded functions; throws NativeLibraryException when the library
    /// or one of its functions is missing.
    static std::shared_ptr<const NativeHotKeyApi> api();

    /// Absolute paths tried in order: <program dir>/lib, <program dir>/../lib,
    /// then the build tree's lib folder.
    static QStringList candidatePaths();

    /// Test seam: functions to use instead of the library (nullptr restores
    /// the library).
    static void setApiForTesting(std::shared_ptr<const NativeHotKeyApi> api);
    /// Test seam: one absolute path to load instead of the candidates (empty
    /// restores them).
    static void setLibraryPathForTesting(const QString& path);

    /// A library return code as a failure of the named call.
    static void check(int rc, const char* function);
};
