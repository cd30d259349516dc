#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "checks.h"

namespace e2e {

enum class Font { TimesRoman24, Helvetica18 };

struct Text {
    Font font;
    std::string text;
};

// The pixels a text lights, as offsets from its start on the baseline (x to
// the right, y upwards), exactly as GLUT's bitmap font draws them.
using Ink = std::vector<std::pair<int, int>>;

// Learns the ink of the texts by having GLUT draw them in a window of its own
// on the given X display.
std::vector<Ink> renderInk(const std::string& displayName, const std::vector<Text>& texts);

// The text drawn with its baseline starting exactly at (x, y) in the colour:
// every pixel of its ink shows the colour, and no other pixel of its box does.
// Every platform the game is tested on (Linux, Windows under Wine, the page
// in each browser engine) draws its texts at the very pixels Linux does.
RasterMatcher textAt(const std::string& name, const Ink& ink, int x, int y, Rgb colour);
// The same, for text laid over other things of its colour: only the ink counts.
RasterMatcher textOver(const std::string& name, const Ink& ink, int x, int y, Rgb colour);

}  // namespace e2e
