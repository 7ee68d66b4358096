#pragma once

#include "XvfbSession.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

/// Fixture of widget tests that need a real display: each test gets its own
/// private X server (x) and an application object on it; the test is skipped
/// where Xvfb is not installed. Only for executables that link Qt Widgets.
class X11AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XvfbSession::available())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(x.start()) << x.errorText().toStdString();
        x.useInThisProcess();
        m_app = std::make_unique<QApplication>(appArguments().argc, appArguments().argv);
    }
    void TearDown() override { m_app.reset(); }

    XvfbSession x;

private:
    std::unique_ptr<QApplication> m_app;
};

} // namespace testsupport
