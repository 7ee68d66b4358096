#pragma once

#include "VersionNotices.h"

/// The check failed: the error box (OK only).
class VersionServerErrorNotice {
public:
    static void run(const VersionNoticeContext& context);
};
