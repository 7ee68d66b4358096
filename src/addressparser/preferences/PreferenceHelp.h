#pragma once

#include <QString>
#include <functional>

/// The door through which pages open their help pages. The program installs
/// its help routine (online help address by page name and language); with
/// none installed a help request does nothing.
class PreferenceHelp {
public:
    using Opener = std::function<void(const QString& page)>;
    static void setOpener(Opener opener);
    static bool hasOpener();
    static void openHelpPage(const QString& page);
};
