/*
 * Checks the rule that tells the main window from others, and the poll count at which the search
 * ends regardless. The windows are made-up facts, so no X server or event loop is needed. Single
 * windows go straight to isMainWindow(); the search tests call findMainWindow() with the
 * launcher's own id and a callable that lists windows. The count lives in the search object, so
 * each of those tests makes a new one. The last test ties the expected texts to the title the main
 * program really uses.
 */
#include "addressparser/AppConstants.h"
#include "modSplash.h"

#include <gtest/gtest.h>

namespace {

// Differs from the other ids used below, so only entries marked with it are the launcher's own
// window.
constexpr std::uint64_t OWN = 7;
const QString FULL_TITLE = QStringLiteral("Karvelo LiteLine  spot it - take it - keep it (Version 2.4.5 - Build: 20100317-1936)");

struct MatchCase {
    const char* what;
    WindowFacts window;
    bool expected;
};

TEST(modSplashTest, RecognisesTheMainWindowByItsFacts)
{
    // Most refusals differ from a matching window in one fact, so a failure points to the
    // condition at fault. Both texts may stand anywhere and in either order, but case and the
    // slogan's leading blank count.
    const std::vector<MatchCase> cases = {
        {"main window", {8, true, true, FULL_TITLE}, true},
        {"the launcher's own window", {OWN, true, true, FULL_TITLE}, false},
        {"another program with both texts, other order",
         {9, true, true, QStringLiteral("Notes on spot it - take it - keep it (Version 1) for Karvelo LiteLine")}, true},
        {"only the name", {9, true, true, QStringLiteral("Karvelo LiteLine")}, false},
        {"only the slogan", {9, true, true, QStringLiteral("Editor - spot it - take it - keep it (Version 2.4.5)")}, false},
        {"slogan without its leading blank",
         {9, true, true, QStringLiteral("Karvelo LiteLine:spot it - take it - keep it (Version 2.4.5)")}, false},
        {"name in other case",
         {9, true, true, QStringLiteral("KARVELO LITELINE  spot it - take it - keep it (Version 2.4.5)")}, false},
        {"not viewable", {8, false, true, FULL_TITLE}, false},
        {"undecorated", {8, true, false, FULL_TITLE}, false},
        {"no title", {8, true, true, QString()}, false},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(modSplash::isMainWindow(c.window, OWN), c.expected) << c.what;
}

TEST(modSplashTest, SearchesOnThe1999thPollAndGivesUpOnThe2000thWithoutASearch)
{
    modSplash search;
    int listings = 0;
    // Counts its calls, so that a poll without a listing can be told from one that found nothing.
    // Neither window may match: one is the launcher's own, the other has a foreign title.
    const auto nothing = [&]() {
        ++listings;
        return std::vector<WindowFacts>{{OWN, true, true, FULL_TITLE}, {3, true, true, QStringLiteral("xterm")}};
    };
    EXPECT_EQ(search.pollCount(), 0);
    for (int poll = 1; poll < modSplash::LAST_POLL; ++poll)
        ASSERT_FALSE(search.findMainWindow(OWN, nothing)) << "poll " << poll;
    EXPECT_EQ(search.pollCount(), 1999);
    EXPECT_EQ(listings, 1999);

    // True although nothing was found: the 2000th poll raises the count but asks for no list, so
    // listings stays at 1999.
    EXPECT_TRUE(search.findMainWindow(OWN, nothing));
    EXPECT_EQ(search.pollCount(), 2000);
    EXPECT_EQ(listings, 1999);
}

TEST(modSplashTest, APollFindsTheMainWindowAmongOthers)
{
    modSplash search;
    // Only the window with id 5 qualifies: the first is the launcher's own, 3 is not viewable and
    // 4 lacks the slogan.
    const auto windows = []() {
        return std::vector<WindowFacts>{{OWN, true, true, FULL_TITLE},
                                        {3, false, true, FULL_TITLE},
                                        {4, true, true, QStringLiteral("Karvelo LiteLine")},
                                        {5, true, true, FULL_TITLE}};
    };
    EXPECT_TRUE(search.findMainWindow(OWN, windows));
    // A match is not remembered: the next poll judges its own list and still adds to the count.
    EXPECT_FALSE(search.findMainWindow(OWN, []() { return std::vector<WindowFacts>{}; }));
    EXPECT_EQ(search.pollCount(), 2);
}

TEST(modSplashTest, TheMainProgramsTitleHoldsBothTexts)
{
    const QString title = AppConstants::shellTitle();
    EXPECT_TRUE(title.contains(modSplash::TITLE_SLOGAN));
    EXPECT_TRUE(title.contains(modSplash::TITLE_NAME));
    EXPECT_EQ(title, FULL_TITLE);
    EXPECT_TRUE(modSplash::titleMatches(title));
}

} // namespace
