// Linked into every test executable. ctest's listing run gets no
// environment of its own, and its ENVIRONMENT property carries only one
// entry through test discovery, so the defaults every test relies on are
// set here: widget tests use the offscreen platform (a test that wants a
// real display sets QT_QPA_PLATFORM before it creates its application
// object), and fixtures are found below tests/ in the source tree. The
// offscreen screen is a common desktop's 1280 x 800 (Qt's own default is a
// square 800 x 800 that few desktops have).
#include <cstdlib>

namespace {
struct TestEnvironmentDefaults {
    TestEnvironmentDefaults()
    {
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" KARVEX_TEST_DATA_DIR "/support/offscreen-screen.json", 0);
        setenv("KARVEX_TEST_DATA", KARVEX_TEST_DATA_DIR, 0);
    }
} testEnvironmentDefaults;
}
