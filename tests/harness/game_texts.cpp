/*
 * Builds matchers for the game's fixed texts: each line is compared pixel by pixel with the ink
 * the book renders for its font and string, at the layout's position for that line. The menu,
 * panel and farewell lines are checked with textAt, exact in one colour, and all lines of a screen
 * must hold together. The banner lines use textOver instead, so only the letters' own pixels are
 * checked.
 */
#include "game_texts.h"

#include <vector>

#include "screen_checks.h"

namespace e2e {
namespace {

// xOf and yOf map the line's place to pixels of this window's layout.
RasterMatcher exactly(const Layout& layout, InkBook& ink, const ScreenLine& line, Rgb colour) {
    return textAt(line.text, ink(line.font, line.text), layout.xOf(line.x), layout.yOf(line.y),
                  colour);
}

RasterMatcher exactLines(const Layout& layout, InkBook& ink, const std::vector<ScreenLine>& lines,
                         Rgb colour) {
    std::vector<RasterMatcher> parts;
    for (const ScreenLine& line : lines) {
        parts.push_back(exactly(layout, ink, line, colour));
    }
    // The matcher holds only when every line holds at once.
    return ::testing::AllOfArray(parts);
}

}  // namespace

RasterMatcher mainMenuTexts(const Layout& layout, InkBook& ink) {
    return exactLines(layout, ink, screen_texts::mainMenu(), colours::WHITE);
}

RasterMatcher topPanelTexts(const Layout& layout, InkBook& ink, Player player) {
    return exactLines(layout, ink, {screen_texts::title(), screen_texts::playerName(player)},
                      colours::PANEL_TEXT);
}

RasterMatcher bottomPanelTexts(const Layout& layout, InkBook& ink, GameMode mode) {
    std::vector<ScreenLine> lines = {screen_texts::modeLine(mode)};
    // The hints come after the mode line, in their own order.
    lines.insert(lines.end(), screen_texts::hints().begin(), screen_texts::hints().end());
    return exactLines(layout, ink, lines, colours::PANEL_TEXT);
}

RasterMatcher bannerTexts(const Layout& layout, InkBook& ink, Player winner) {
    std::vector<RasterMatcher> parts;
    // textOver rather than textAt: only the letters' pixels are checked, in black, since the
    // banner around them is black too.
    for (const ScreenLine& line : {screen_texts::winner(winner), screen_texts::won()}) {
        parts.push_back(textOver(line.text, ink(line.font, line.text), layout.xOf(line.x),
                                 layout.yOf(line.y), colours::BLACK));
    }
    return ::testing::AllOfArray(parts);
}

RasterMatcher exitTexts(const Layout& layout, InkBook& ink) {
    return exactLines(layout, ink, screen_texts::farewell(), colours::WHITE);
}

RasterMatcher farewellScreen(const Layout& layout, InkBook& ink) {
    // Both the screen's look and all its texts must hold.
    return ::testing::AllOf(exitScreen(layout), exitTexts(layout, ink));
}

}  // namespace e2e
