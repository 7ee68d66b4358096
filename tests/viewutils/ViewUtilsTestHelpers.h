#pragma once

#include "TestSupport.h"
#include "WaitUntil.h"

#include "util/AppLogger.h"

#include <gtest/gtest.h>

namespace viewtest {

using testsupport::waitUntil;

/// A test whose log goes to "file.log" in a working folder of its own, and
/// nowhere near the console.
class LoggedWorkDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLogger::setConsoleEnabled(false);
        AppLogger::setLogFilePath(m_dir.filePath(QStringLiteral("file.log")));
    }
    void TearDown() override { AppLogger::setLogFilePath(QString()); }

    testsupport::ScopedWorkDir m_dir;
};

} // namespace viewtest
