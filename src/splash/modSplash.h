#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

/// What the launcher knows of one top-level window of the display.
struct WindowFacts {
    std::uint64_t id = 0;
    /// Mapped and shown on the screen (its ancestors too).
    bool viewable = false;
    /// Managed with a frame: not override-redirect, not asked to go undecorated.
    bool bordered = false;
    QString title;
};

/// Decides when the splash may go: counts the polls and recognises the main
/// program's window among the windows of the display. Knows nothing of X, so
/// that the rules can be checked with made-up windows.
class modSplash {
public:
    /// The two pieces of the main window's title the launcher looks for. The
    /// main program builds its title from the same texts; change both together.
    static const QString TITLE_SLOGAN;
    static const QString TITLE_NAME;
    /// The poll that gives up without looking (about 40 s at 20 ms a poll).
    static constexpr int LAST_POLL = 2000;

    using WindowLister = std::function<std::vector<WindowFacts>()>;

    /// One poll: true when a window other than `ownWindow` is viewable, has a
    /// border and carries both title texts, or when this is the last poll.
    /// `listWindows` is asked only when the poll really searches.
    bool findMainWindow(std::uint64_t ownWindow, const WindowLister& listWindows);

    static bool isVisibleWithBorder(const WindowFacts& window);
    /// Both texts anywhere in the title, case-sensitive.
    static bool titleMatches(const QString& title);
    static bool isMainWindow(const WindowFacts& window, std::uint64_t ownWindow);

    /// Polls made so far; starts at 0 and is never reset.
    std::int16_t pollCount() const { return m_pollCount; }

private:
    std::int16_t m_pollCount = 0;
};
