#pragma once

#include "checks.h"
#include "picture_match.h"
#include "rgb.h"

namespace e2e {

// The game's colours as they show on an 8-bit screen.
namespace colours {
inline const Rgb BACKGROUND = fromGl(0.0, 0.0, 0.5);
inline const Rgb PANEL = fromGl(0.37, 0.61, 0.62);
inline const Rgb PANEL_TEXT = fromGl(1.0, 0.8, 0.0);
inline const Rgb WHITE = fromGl(1.0, 1.0, 1.0);
inline const Rgb BLACK = fromGl(0.0, 0.0, 0.0);
inline const Rgb EMPTY_CELL = fromGl(0.9, 1.0, 1.0);
inline const Rgb RED = fromGl(1.0, 0.0, 0.0);
inline const Rgb YELLOW = fromGl(1.0, 1.0, 0.0);
inline const Rgb GREEN = fromGl(0.0, 1.0, 0.0);
inline const Rgb MAGENTA = fromGl(1.0, 0.0, 1.0);
inline const Rgb CURSOR = fromGl(0.3, 0.0, 0.5);
// Float colours reach the screen rounded or truncated, depending on the rasterizer.
constexpr int TOLERANCE = 2;
}  // namespace colours

// The board's pictures are multiplied by the panel text colour left current.
constexpr Tint BOARD_TINT{1.0, 0.8, 0.0};

// The window divided into 5 x 5 layout cells; the board is cells 1..3 both ways.
struct Layout {
    int width = 500;
    int height = 500;

    int cellWidth() const { return width / 5; }
    int cellHeight() const { return height / 5; }
    // A place given in cell widths or heights, as the game computes it: in
    // double precision, then cut to whole pixels.
    int xOf(double cells) const { return static_cast<int>(cells * cellWidth()); }
    int yOf(double cells) const { return static_cast<int>(cells * cellHeight()); }
    PixelBox layoutCell(int column, int row) const;
    // Board cell (0..2, 0..2), column 0 at the left, row 0 at the bottom.
    PixelBox boardCell(int column, int row) const;
};

}  // namespace e2e
