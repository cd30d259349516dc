#pragma once

#include "checks.h"
#include "game_look.h"
#include "ink_book.h"
#include "screen_texts.h"

namespace e2e {

// The exact texts of each screen, pixel for pixel, at their places for the
// window's layout.
RasterMatcher mainMenuTexts(const Layout& layout, InkBook& ink);
// The top panel's title and the name of the player who moves, or who moved last.
RasterMatcher topPanelTexts(const Layout& layout, InkBook& ink, Player player);
// The bottom panel's line for the game and the two hints.
RasterMatcher bottomPanelTexts(const Layout& layout, InkBook& ink, GameMode mode);
// The two banner lines for the winner. Computer glyphs are black like the
// banner, so only the letters' pixels count.
RasterMatcher bannerTexts(const Layout& layout, InkBook& ink, Player winner);
// The farewell screen's lines, the credits among them.
RasterMatcher exitTexts(const Layout& layout, InkBook& ink);
// The farewell screen with its lines. It lasts ten seconds: a test makes this
// before leaving, so that the ink book's learning takes none of them.
RasterMatcher farewellScreen(const Layout& layout, InkBook& ink);

}  // namespace e2e
