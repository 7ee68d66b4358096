#pragma once

#include "UrlOpener.h"

/// The real opener, on QDesktopServices.
class DesktopUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};
