#include "ProcessExit.h"

#include "AppLogger.h"
#include "PreferenceStoreFile.h"

#include <cstdio>
#include <cstdlib>

void ProcessExit::now(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    try {
        // Entries reach the file as they are written; closing it also gives
        // up its lock file. What a step still logs from here on goes nowhere.
        AppLogger::setLogFilePath(QString());
        PreferenceStoreFile::releaseFileLock();
    } catch (...) {
        // Ending matters more than tidying up.
    }
    std::_Exit(code);
}
