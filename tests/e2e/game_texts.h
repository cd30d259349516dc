#pragma once

#include <string>
#include <vector>

#include "checks.h"
#include "game_look.h"
#include "ink_book.h"

namespace e2e {

// Every text the game shows, by font, exactly as it is drawn.
const std::vector<Text>& gameTexts();

// The exact texts of each screen at their places for the window's layout.
Check mainMenuTexts(const Layout& layout, InkBook& ink);
// The top panel's title and the name of the player who moves, or who moved
// last: "Jogador A", "Jogador B", "Jogador PC1" or "Jogador PC2".
Check topPanelTexts(const Layout& layout, InkBook& ink, const std::string& player);
// The bottom panel's mode line for the game (10, 20 or 30) and the two hints.
Check bottomPanelTexts(const Layout& layout, InkBook& ink, int game);
// The two banner lines for the winner: 'A', 'B', '1' (PC1) or '2' (PC2).
// Computer glyphs are black like the banner, so only the letters' pixels count.
Check bannerTexts(const Layout& layout, InkBook& ink, char winner);
// The farewell screen's fixed lines; the others are credits of the makers' choosing.
Check exitTexts(const Layout& layout, InkBook& ink);

}  // namespace e2e
