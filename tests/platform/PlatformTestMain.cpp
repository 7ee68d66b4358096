#include "TestSupport.h"

#include "util/AppLogger.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The HTTP tests run their requests and the loopback servers in the one
// event loop of this thread, so an application object must exist.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        // The log file and anything else written to the working folder go away.
        testsupport::ScopedWorkDir workDir;
        result = RUN_ALL_TESTS();
        // Closes the log file before its folder is removed.
        AppLogger::setLogFilePath(QString());
    }
    return result;
}
