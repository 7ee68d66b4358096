#pragma once

#include <QString>

class QWidget;

/// Tells the user that no browser could show a help page, and where that
/// page lies, so that it can be opened by hand.
class HelpPageNotice {
public:
    static void show(QWidget* parent, const QString& address);
    /// The location as the user would type it: a local path for a file
    /// address, the address itself otherwise.
    static QString location(const QString& address);
};
