#pragma once

#include "modSplash.h"

#include <QByteArray>
#include <memory>
#include <optional>
#include <vector>

struct _XDisplay;

/// Gathers the facts of the display's top-level windows for modSplash over a
/// connection of its own: the window manager's client list where there is
/// one, else the children of the root window.
class X11WindowList {
public:
    /// A list over the X display the application shows its windows on, or
    /// null when the application does not run on X (nothing to watch then).
    static std::unique_ptr<X11WindowList> forApplication();
    /// A list over the named display (null for $DISPLAY); null when it cannot be opened.
    static std::unique_ptr<X11WindowList> open(const QByteArray& displayName);

    ~X11WindowList();
    X11WindowList(const X11WindowList&) = delete;
    X11WindowList& operator=(const X11WindowList&) = delete;

    /// The windows now on the display; a window that goes away while it is
    /// being read is left out.
    std::vector<WindowFacts> windows() const;
    /// The facts of one window; none when there is no such window (any more).
    std::optional<WindowFacts> facts(unsigned long window) const;

private:
    explicit X11WindowList(_XDisplay* display);
    std::vector<unsigned long> topLevelWindows() const;
    QString title(unsigned long window) const;
    bool undecorated(unsigned long window) const;

    _XDisplay* m_display;
};
