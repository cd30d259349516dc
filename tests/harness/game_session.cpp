/*
 * Implements the shared part of every session: waiting for and judging screenshots against
 * matchers, reading the board and clicking cells, built on the shot, layout and click that each
 * kind of session provides. waitFor polls fresh screenshots with pollUntil and, once the limit
 * passes, hands the last one to judge. judge runs the matcher again to get its explanation and, on
 * a mismatch or when there is no window, builds the report through failure. failure writes what
 * went wrong, the matcher's description and explanation, and where keepEvidence kept the
 * screenshot.
 */
#include "game_session.h"

#include <sstream>

#include "evidence.h"

namespace e2e {

GameSession::GameSession(GamePictures pictures) : pictures_(std::move(pictures)) {}

::testing::AssertionResult GameSession::failure(const std::string& what,
                                                const RasterMatcher* matcher,
                                                const std::string& explanation,
                                                const std::optional<Raster>& seen) const {
    std::ostringstream report;
    report << what;
    std::string expected;
    if (matcher != nullptr) {
        // The description is also the name the evidence is kept under; without a matcher, the
        // failure's own text names it.
        expected = ::testing::DescribeMatcher<const Raster&>(*matcher);
        report << "\n  expected: " << expected << "\n  seen: " << explanation;
    }
    if (seen) {
        report << "\n  screenshot: "
               << keepEvidence(*seen, matcher != nullptr ? expected : what).string();
    }
    return ::testing::AssertionFailure() << report.str();
}

::testing::AssertionResult GameSession::judge(const RasterMatcher& matcher, const std::string& what,
                                              const std::optional<Raster>& seen) const {
    ::testing::StringMatchResultListener explanation;
    // A missing window and a failing matcher both lead to the failure report; the explanation is
    // only filled in when a screenshot exists.
    if (seen && matcher.MatchAndExplain(*seen, &explanation)) {
        return ::testing::AssertionSuccess();
    }
    return failure(what, &matcher, seen ? explanation.str() : "the window is not on the screen",
                   seen);
}

::testing::AssertionResult GameSession::waitFor(const RasterMatcher& matcher,
                                                std::chrono::milliseconds limit) {
    std::optional<Raster> seen;
    const bool held = pollUntil(
        [&] {
            // Each try takes a new screenshot, so after a timeout seen holds the last one, which
            // judge then explains.
            seen = shot();
            return seen && matcher.Matches(*seen);
        },
        limit);
    if (held) {
        return ::testing::AssertionSuccess();
    }
    // The limit is shown in whole seconds, truncated: 1500 ms reads as "1 s".
    return judge(matcher, "waited " + std::to_string(limit.count() / 1000) + " s in vain", seen);
}

::testing::AssertionResult GameSession::holds(const RasterMatcher& matcher) const {
    return judge(matcher, "does not hold now", shot());
}

std::string GameSession::board(Style style) const {
    const std::optional<Raster> seen = shot();
    // Without a window the board reads as "no window" rather than as any arrangement of cells.
    return seen ? readBoard(*seen, layout(), style, pictures_) : "no window";
}

void GameSession::clickCell(int column, int row) {
    const PixelBox cell = layout().boardCell(column, row);
    // Clicks the centre of the cell's box; integer halving rounds down, e.g. x0 10 and x1 15 give
    // 12.
    click((cell.x0 + cell.x1) / 2, (cell.y0 + cell.y1) / 2);
}

void GameSession::clickCells(const std::vector<std::pair<int, int>>& cells) {
    // Clicks follow each other with no wait for the board to change in between.
    for (const auto& [column, row] : cells) {
        clickCell(column, row);
    }
}

}  // namespace e2e
