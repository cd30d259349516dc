#pragma once

#include <optional>

#include "checks.h"
#include "game_look.h"
#include "raster.h"

namespace e2e {

// The main menu: white lines of text on dark blue and the empty-cell picture in
// layout cell (3.5, 3.5); without a readable picture, a plain white square.
RasterMatcher mainMenuScreen(const Layout& layout, const std::optional<Raster>& emptyCellPicture);

// What every game frame shows around the board: the panels above and below it
// with their bars and texts, the side columns left dark, and the grid bars.
RasterMatcher gameFrame(const Layout& layout);

// The farewell screen: white credits on dark blue and the waiting line.
RasterMatcher exitScreen(const Layout& layout);

// Black banner text over the board's top and middle rows. Computer glyphs are
// black too, so the parts of each cell they may cover are not counted.
RasterMatcher winBanner(const Layout& layout);
RasterMatcher noWinBanner(const Layout& layout);

// The keyboard's cursor: a frame 6 pixels thick, 3 pixels inside the board
// cell's edges; and no pixel of its colour anywhere else in the window.
RasterMatcher cursorFrame(const Layout& layout, int column, int row);
// No pixel of the cursor's colour anywhere in the window.
RasterMatcher noCursorFrame(const Layout& layout);

// A board cell whose picture could not be read: a plain quad in the tint colour.
RasterMatcher plainCell(const Layout& layout, int column, int row);

}  // namespace e2e
