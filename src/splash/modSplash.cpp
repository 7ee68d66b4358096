#include "modSplash.h"

const QString modSplash::TITLE_SLOGAN = QStringLiteral(" spot it - take it - keep it (Version");
const QString modSplash::TITLE_NAME = QStringLiteral("Karvelo LiteLine");

bool modSplash::findMainWindow(std::uint64_t ownWindow, const WindowLister& listWindows)
{
    // The launcher ends at the last poll, so the counter never gets near its limit.
    ++m_pollCount;
    if (m_pollCount == LAST_POLL)
        return true;
    for (const WindowFacts& window : listWindows()) {
        if (isMainWindow(window, ownWindow))
            return true;
    }
    return false;
}

bool modSplash::isVisibleWithBorder(const WindowFacts& window)
{
    return window.viewable && window.bordered;
}

bool modSplash::titleMatches(const QString& title)
{
    return !title.isEmpty() && title.contains(TITLE_SLOGAN, Qt::CaseSensitive) &&
           title.contains(TITLE_NAME, Qt::CaseSensitive);
}

bool modSplash::isMainWindow(const WindowFacts& window, std::uint64_t ownWindow)
{
    return window.id != ownWindow && isVisibleWithBorder(window) && titleMatches(window.title);
}
