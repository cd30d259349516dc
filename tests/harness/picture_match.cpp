/*
 * Checks whether a region of a screenshot shows a picture stretched over it, as nearest-texel
 * texturing with a tint draws it. compare walks each pixel inside the margin, maps it to its
 * texel, and counts the pixels that match no tinted texel of the 3×3 neighbourhood within the
 * tolerance, keeping a description of the first mismatch. pictureMismatch turns the count into a
 * share. showsPicture wraps the same comparison in a gMock matcher that holds only when no pixel
 * differs.
 */
#include "picture_match.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace e2e {
namespace {

// Slack passed to isNear for each comparison of a pixel with a tinted texel.
constexpr int TOLERANCE = 3;

Rgb tinted(Rgb texel, Tint tint) {
    // Each channel is scaled and rounded to nearest, halves away from zero: 200 with tint 0.5
    // gives 100, and 101 gives 51.
    auto scale = [](int v, double f) { return static_cast<int>(std::lround(v * f)); };
    return {scale(texel.r, tint.r), scale(texel.g, tint.g), scale(texel.b, tint.b)};
}

int texelIndex(int offset, int quadSize, int pictureSize) {
    // Picks the texel whose span covers the pixel's centre: offset 3 in a 10-pixel quad of a
    // 4-texel picture gives floor(3.5 * 4 / 10) = floor(1.4) = 1.
    return static_cast<int>(std::floor((offset + 0.5) * pictureSize / quadSize));
}

bool showsTexel(Rgb seen, const Raster& picture, int col, int row, Tint tint) {
    // Neighbours are clamped to the picture, so an edge texel is compared with fewer candidates.
    for (int r = std::max(0, row - 1); r <= std::min(picture.height() - 1, row + 1); ++r) {
        for (int c = std::max(0, col - 1); c <= std::min(picture.width() - 1, col + 1); ++c) {
            if (isNear(seen, tinted(picture.at(c, r), tint), TOLERANCE)) {
                return true;
            }
        }
    }
    return false;
}

struct Mismatch {
    int count = 0;
    int total = 0;
    std::string first;
};

Mismatch compare(const Raster& shot, const PixelBox& quad, const Raster& picture, Tint tint,
                 int margin) {
    Mismatch m;
    const int width = quad.x1 - quad.x0;
    const int height = quad.y1 - quad.y0;
    // The margin is cut from all four sides; a margin of half the quad or more leaves no pixel,
    // and total stays 0.
    for (int y = quad.y0 + margin; y < quad.y1 - margin; ++y) {
        for (int x = quad.x0 + margin; x < quad.x1 - margin; ++x) {
            const int col = texelIndex(x - quad.x0, width, picture.width());
            const int row = texelIndex(y - quad.y0, height, picture.height());
            const Rgb seen = shot.at(x, y);
            ++m.total;
            if (!showsTexel(seen, picture, col, row, tint)) {
                // Only the first mismatch is described; the rest are just counted.
                if (m.count++ == 0) {
                    m.first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                              describe(seen) + " where the picture gives " +
                              describe(tinted(picture.at(col, row), tint));
                }
            }
        }
    }
    return m;
}

bool fits(const Raster& shot, const PixelBox& quad) {
    // The right and top bounds are exclusive, as in compare's loops.
    return quad.x0 >= 0 && quad.y0 >= 0 && quad.x1 <= shot.width() && quad.y1 <= shot.height();
}

class ShowsPicture : public ::testing::MatcherInterface<const Raster&> {
public:
    ShowsPicture(std::string name, PixelBox quad, Raster picture, Tint tint, int margin)
        : name_(std::move(name)),
          quad_(quad),
          picture_(std::move(picture)),
          tint_(tint),
          margin_(margin) {}

    void DescribeTo(std::ostream* os) const override {
        *os << name_ << ": the picture stretched over " << describe(quad_) << ", tinted ("
            << tint_.r << "," << tint_.g << "," << tint_.b << ")";
    }

    bool MatchAndExplain(const Raster& shot,
                         ::testing::MatchResultListener* listener) const override {
        // A quad that is not inside the shot fails before any pixel is read.
        if (!fitsIn(shot, quad_, listener)) {
            return false;
        }
        const Mismatch m = compare(shot, quad_, picture_, tint_, margin_);
        *listener << name_ << ": " << m.count << " of " << m.total << " pixels differ, e.g. "
                  << m.first;
        // The count is reported even on success.
        return m.count == 0;
    }

private:
    std::string name_;
    PixelBox quad_;
    Raster picture_;
    Tint tint_;
    int margin_;
};

}  // namespace

double pictureMismatch(const Raster& shot, const PixelBox& quad, const Raster& picture, Tint tint,
                       int margin) {
    // A quad that is not inside the shot counts as wholly mismatched.
    if (!fits(shot, quad)) {
        return 1.0;
    }
    const Mismatch m = compare(shot, quad, picture, tint, margin);
    // An empty comparison area also gives 1.0, so it never passes as a match.
    return m.total == 0 ? 1.0 : static_cast<double>(m.count) / m.total;
}

RasterMatcher showsPicture(std::string name, const PixelBox& quad, const Raster& picture, Tint tint,
                           int margin) {
    // MakeMatcher takes ownership of the new matcher object.
    return ::testing::MakeMatcher(new ShowsPicture(std::move(name), quad, picture, tint, margin));
}

}  // namespace e2e
