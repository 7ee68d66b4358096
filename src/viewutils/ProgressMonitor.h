#pragma once

#include "util/ProgressMonitor.h"

#include <functional>

/// A runnable with progress: one operation that may raise.
using RunnableWithProgress = std::function<void(ProgressMonitor& monitor)>;
