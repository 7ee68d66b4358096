#include <QCoreApplication>
#include <gtest/gtest.h>

#include "util/AppLogger.h"

// Message bundles are resources, looked up through an application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AppLogger::setLogFilePath(QString());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
