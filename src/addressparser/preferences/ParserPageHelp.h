#pragma once

#include <QString>
#include <functional>

/// Where the parser-side pages send their help requests; the program
/// installs its help routine, without one a request does nothing.
class ParserPageHelp {
public:
    using Opener = std::function<void(const QString& page)>;
    static void setOpener(Opener opener);
    static void openHelpPage(const QString& page);
};
