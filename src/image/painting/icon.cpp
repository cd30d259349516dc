#include "icon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "pictures.h"

namespace {

using Colour = PictureColour;

// The game's background, which is also the colour of its grid bars.
constexpr Colour NAVY{0.0, 0.0, 0.5};
// The board shows its pictures multiplied by this, the panels' text colour.
constexpr Colour GOLD{1.0, 0.8, 0.0};

// Lengths are fractions of the icon's side, so every size is the same
// drawing rather than a rescaled one.
constexpr double CORNER_RADIUS = 0.16;
constexpr double RIM = 0.025;
constexpr double BOARD_MARGIN = 0.08;
// Much wider, for the board's size, than the game's bars: at 48 pixels the
// cells must still stand apart.
constexpr double BAR = 0.03;
constexpr double CELL = (1 - 2 * BOARD_MARGIN - 2 * BAR) / 3;
constexpr int SAMPLES = 4;  // per pixel side, for smooth edges

// Crosses have just won along a diagonal; rows from the top, as seen.
constexpr Picture BOARD[3][3] = {
    {Picture::Cross, Picture::Empty, Picture::Ring},
    {Picture::Empty, Picture::Cross, Picture::Empty},
    {Picture::Ring, Picture::Empty, Picture::Cross},
};

Colour tinted(Colour c) {
    return {c.r * GOLD.r, c.g * GOLD.g, c.b * GOLD.b};
}

// Negative inside the icon's rounded square, in icon sides; x and y from 0
// to 1.
double roundedSquareDistance(double x, double y) {
    const double straight = 0.5 - CORNER_RADIUS;
    const double qx = std::abs(x - 0.5) - straight, qy = std::abs(y - 0.5) - straight;
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - CORNER_RADIUS;
}

// Which of the three cells along one axis t (0 to 1) falls in, and where in
// it from 0 to 1; none when t is on a bar or off the board.
bool cellAlong(double t, int& index, double& within) {
    const double fromBoard = t - BOARD_MARGIN;
    if (fromBoard < 0) {
        return false;
    }
    index = static_cast<int>(fromBoard / (CELL + BAR));
    within = (fromBoard - index * (CELL + BAR)) / CELL;
    return index < 3 && within < 1;
}

// One sample point, x rightwards and y downwards from 0 to 1; false where the
// icon is transparent.
bool iconColourAt(double x, double y, Colour& colour) {
    const double distance = roundedSquareDistance(x, y);
    if (distance > 0) {
        return false;
    }
    int col = 0, row = 0;
    double across = 0, down = 0;
    if (distance > -RIM) {
        colour = GOLD;
    } else if (cellAlong(x, col, across) && cellAlong(y, row, down)) {
        colour = tinted(
            pictureColourAt(BOARD[row][col], across * PICTURE_SIDE, (1 - down) * PICTURE_SIDE));
    } else {
        colour = NAVY;
    }
    return true;
}

unsigned char toByte(double level) {
    return static_cast<unsigned char>(std::clamp(level, 0.0, 1.0) * 255 + 0.5);
}

}  // namespace

std::vector<unsigned char> paintIcon(int32_t side) {
    std::vector<unsigned char> rgba(size_t(side) * size_t(side) * 4);
    unsigned char* out = rgba.data();
    for (int32_t row = 0; row < side; ++row) {
        for (int32_t col = 0; col < side; ++col, out += 4) {
            Colour sum{0, 0, 0};
            int covered = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    Colour c{};
                    if (iconColourAt((col + (sx + 0.5) / SAMPLES) / side,
                                     (row + (sy + 0.5) / SAMPLES) / side, c)) {
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                        ++covered;
                    }
                }
            }
            // Colour is not premultiplied in a PNG: an edge pixel has the
            // colour of what covers it. A bare pixel takes the rim's, so a
            // viewer that scales without premultiplying fades the edge to
            // gold rather than black.
            const Colour mean =
                covered ? Colour{sum.r / covered, sum.g / covered, sum.b / covered} : GOLD;
            out[0] = toByte(mean.r);
            out[1] = toByte(mean.g);
            out[2] = toByte(mean.b);
            out[3] = toByte(double(covered) / (SAMPLES * SAMPLES));
        }
    }
    return rgba;
}
