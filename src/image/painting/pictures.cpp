/*
 * Paints the three board pictures from shapes: pictureColourAt gives a point's colour from the
 * bevelled tile, the mark's ink or its shadow, and paintPicture averages sixteen points per pixel
 * into red, green and blue bytes. Coordinates run from 0 to 128, with y growing upwards from the
 * bottom left.
 */
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

using Colour = PictureColour;

// The board multiplies every picture by (1, 0.8, 0), so no part of a picture
// may rely on blue: the marks stand apart from the tile by brightness.
constexpr Colour TILE_FACE{0.88, 0.92, 0.93};
constexpr Colour TILE_LIT{1.0, 1.0, 1.0};
constexpr Colour TILE_SHADED{0.52, 0.60, 0.66};
constexpr Colour TILE_RIM{0.10, 0.16, 0.30};
constexpr Colour CROSS_INK{0.62, 0.04, 0.04};
constexpr Colour RING_INK{0.05, 0.20, 0.24};

constexpr double SIDE = PICTURE_SIDE;
constexpr double CENTRE = SIDE / 2;
constexpr double RIM = 2;
// Inward from each side: rim to 2, bevel to 10, face beyond; the marks' ink and shadows stay
// within 16 to 112 on both axes, so they always sit on the face.
constexpr double BEVEL = 8;
constexpr double STROKE = 11;  // half the width of the marks' strokes
constexpr double CROSS_REACH = 31;
constexpr double RING_RADIUS = 34;
constexpr double SHADOW_OFFSET = 3;
constexpr double SHADOW_DARKNESS = 0.75;
constexpr int SAMPLES = 4;  // per pixel side, for smooth edges

Colour scaled(Colour c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}

// A raised tile lit from the top left, with a dark rim that keeps
// neighbouring cells apart.
Colour tileAt(double x, double y) {
    const double fromLeft = x, fromBottom = y, fromRight = SIDE - x, fromTop = SIDE - y;
    const double edge = std::min({fromLeft, fromBottom, fromRight, fromTop});
    if (edge < RIM) {
        return TILE_RIM;
    }
    if (edge < RIM + BEVEL) {
        // Lit where the top or left side is the nearer one: at (5, 60) the 5 beats 60, so it is
        // lit; in the top right and bottom left corners the split follows the diagonal.
        return std::min(fromTop, fromLeft) < std::min(fromBottom, fromRight) ? TILE_LIT
                                                                             : TILE_SHADED;
    }
    return TILE_FACE;
}

double distanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    // Clamping t to the segment makes the distance past either end the distance to that end, which
    // rounds the strokes' caps.
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double px = ax + t * dx - x, py = ay + t * dy - y;
    return std::sqrt(px * px + py * py);
}

bool onCross(double x, double y) {
    const double lo = CENTRE - CROSS_REACH, hi = CENTRE + CROSS_REACH;
    return distanceToSegment(x, y, lo, lo, hi, hi) <= STROKE ||
           distanceToSegment(x, y, lo, hi, hi, lo) <= STROKE;
}

bool onRing(double x, double y) {
    const double dx = x - CENTRE, dy = y - CENTRE;
    // A band around the circle, 23 to 45 from the centre.
    return std::abs(std::sqrt(dx * dx + dy * dy) - RING_RADIUS) <= STROKE;
}

unsigned char toByte(double level) {
    // Adding 0.5 before truncation rounds to nearest: 0.88 gives 224.4, stored as 224.
    return static_cast<unsigned char>(std::clamp(level, 0.0, 1.0) * 255 + 0.5);
}

}  // namespace

PictureColour pictureColourAt(Picture picture, double x, double y) {
    if (picture == Picture::Empty) {
        return tileAt(x, y);
    }
    const auto onMark = picture == Picture::Cross ? onCross : onRing;
    if (onMark(x, y)) {
        return picture == Picture::Cross ? CROSS_INK : RING_INK;
    }
    // The mark's shadow falls to the bottom right, away from the light.
    if (onMark(x - SHADOW_OFFSET, y + SHADOW_OFFSET)) {
        // Ink is tested first, so a shadow darkens only the tile.
        return scaled(tileAt(x, y), SHADOW_DARKNESS);
    }
    return tileAt(x, y);
}

std::vector<unsigned char> paintPicture(Picture picture) {
    std::vector<unsigned char> rgb(size_t(PICTURE_SIDE) * PICTURE_SIDE * 3);
    unsigned char* out = rgb.data();
    // Row 0 samples y from 0 to 1, the bottom.
    for (int row = 0; row < PICTURE_SIDE; ++row) {
        for (int col = 0; col < PICTURE_SIDE; ++col, out += 3) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 across the pixel on each axis.
                    const Colour c = pictureColourAt(picture, col + (sx + 0.5) / SAMPLES,
                                                     row + (sy + 0.5) / SAMPLES);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            // A pixel with 4 samples on cross ink and 12 on face gets red 0.25*0.62 + 0.75*0.88 =
            // 0.815.
            const Colour mean = scaled(sum, 1.0 / (SAMPLES * SAMPLES));
            out[0] = toByte(mean.r);
            out[1] = toByte(mean.g);
            out[2] = toByte(mean.b);
        }
    }
    return rgb;
}
