// Linked into every test executable: widget tests default to the offscreen
// platform, also while ctest lists the tests (the listing run gets no
// environment of its own). A test that wants a real display sets
// QT_QPA_PLATFORM before it creates its application object.
#include <cstdlib>

namespace {
struct OffscreenDefault {
    OffscreenDefault() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
} offscreenDefault;
}
