#pragma once

#include <QString>
#include <functional>

/// The door through which pages open their help pages: the program's help
/// routine (online help address by page name and the interface language),
/// unless a test installs an opener of its own.
class PreferenceHelp {
public:
    using Opener = std::function<void(const QString& page)>;
    static void setOpener(Opener opener);
    static bool hasOpener();
    static void openHelpPage(const QString& page);
};
