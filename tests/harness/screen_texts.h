#pragma once

#include <vector>

#include "text_ink.h"

namespace e2e {

// The games the main menu offers, named as its lines name them.
enum class GameMode { PlayerVsPlayer, PlayerVsComputer, ComputerVsComputer };

// Who the top panel and the winner banner can name.
enum class Player { A, B, PC1, PC2 };

// A line of text on a screen, its baseline starting at (x, y) in cell widths
// and heights of the window's layout.
struct ScreenLine {
    Font font;
    const char* text;
    double x;
    double y;
};

// Every text of every screen, once: the tests of the exact pixels and those of
// the screens' layout both read them here.
namespace screen_texts {
const std::vector<ScreenLine>& mainMenu();
const std::vector<ScreenLine>& farewell();
// The top panel: the title, and the name of the player who moves or moved last.
ScreenLine title();
ScreenLine playerName(Player player);
// The bottom panel: the game's line, always at the same place, and the hints.
ScreenLine modeLine(GameMode mode);
const std::vector<ScreenLine>& hints();
// The winner banner over the board: the winner's line and the shout.
ScreenLine winner(Player player);
ScreenLine won();
}  // namespace screen_texts

// Every text, by font, as the ink book learns them in one go.
std::vector<Text> allTexts();

}  // namespace e2e
