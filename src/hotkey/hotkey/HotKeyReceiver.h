#pragma once

// The receiver of captured texts is the main window's interface; the hot
// keys use that one definition so that the window and the hot-key thread
// cannot drift apart. It is called on a thread of the native library and
// must hand the text over without blocking (a blocked library thread
// stalls the stop of the hot keys).
#include "addressparser/HotKeyReceiver.h"
