/*
 * Turns cell indices into pixel boxes. In a 500x500 window, board cell (0,0) is layout cell (1,1),
 * covering pixels 100..200 both ways.
 */
#include "game_look.h"

namespace e2e {

PixelBox Layout::layoutCell(int column, int row) const {
    const int w = cellWidth();
    const int h = cellHeight();
    return {column * w, row * h, (column + 1) * w, (row + 1) * h};
}

PixelBox Layout::boardCell(int column, int row) const {
    return layoutCell(column + 1, row + 1);
}

}  // namespace e2e
