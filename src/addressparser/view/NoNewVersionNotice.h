#pragma once

#include "VersionNotices.h"

/// No newer version: a notice, or an information box from the menu.
class NoNewVersionNotice {
public:
    static void run(const VersionNoticeContext& context);
};
