#include "viewutils/ProgressMonitor.h"
