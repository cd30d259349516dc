/*
 * Builds googlemock matchers that judge a Raster screenshot. They check whether a box's pixels
 * show a colour everywhere, at least a given number of times, or not at all; whether the window
 * has a given size; and whether a box is unchanged from an earlier picture. Each matcher's
 * DescribeTo says what was expected, and MatchAndExplain writes what the picture showed. Before
 * reading any pixel, MatchAndExplain calls fitsIn, so at() is only reached for coordinates inside
 * the picture. The factory functions at the end hand each new matcher to MakeMatcher, which owns
 * it from then on.
 */
#include "checks.h"

#include <utility>

namespace e2e {
namespace {

using ::testing::MatchResultListener;

// Formats one pixel for a failure report as its coordinates followed by "is" and the colour's
// description.
std::string pixelText(int x, int y, Rgb colour) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + describe(colour);
}

// How many pixels of a box show a colour: all of them, at least some, or none.
class PixelCount : public ::testing::MatcherInterface<const Raster&> {
public:
    enum class Wanted { All, AtLeast, None };

    // atLeast only counts for Wanted::AtLeast; the All and None factories pass 0.
    PixelCount(std::string name, PixelBox box, Rgb colour, int tolerance, Wanted wanted,
               int atLeast)
        : name_(std::move(name)),
          box_(box),
          colour_(colour),
          tolerance_(tolerance),
          wanted_(wanted),
          atLeast_(atLeast) {}

    void DescribeTo(std::ostream* os) const override {
        // For a tolerance of 2 the colour reads as its description followed by "+-2".
        const std::string colour = describe(colour_) + " +-" + std::to_string(tolerance_);
        *os << name_ << ": ";
        switch (wanted_) {
            case Wanted::All:
                *os << "every pixel of " << describe(box_) << " " << colour;
                break;
            case Wanted::AtLeast:
                *os << "at least " << atLeast_ << " pixels " << colour << " in " << describe(box_);
                break;
            case Wanted::None:
                *os << "no pixel " << colour << " in " << describe(box_);
                break;
        }
    }

    // Visits each pixel once, row by row from y0, counts those within tolerance of the colour, and
    // keeps the first pixel of each kind as the report's example. For a 2x2 box where one pixel
    // matches, All reports "3 of 4 pixels differ" and fails, AtLeast with atLeast 1 passes, and
    // None fails.
    bool MatchAndExplain(const Raster& image, MatchResultListener* listener) const override {
        if (!fitsIn(image, box_, listener)) {
            return false;
        }
        int matching = 0;
        int total = 0;
        std::string firstMatch;
        std::string firstOther;  // a pixel of each kind, for the report
        for (int y = box_.y0; y < box_.y1; ++y) {
            for (int x = box_.x0; x < box_.x1; ++x) {
                const bool match = isNear(image.at(x, y), colour_, tolerance_);
                // A reference picks which example string to fill, so only the first pixel of each
                // kind is formatted, not every pixel.
                std::string& first = match ? firstMatch : firstOther;
                if (first.empty()) {
                    first = pixelText(x, y, image.at(x, y));
                }
                matching += match ? 1 : 0;
                ++total;
            }
        }
        *listener << name_ << ": ";
        switch (wanted_) {
            case Wanted::All:
                *listener << total - matching << " of " << total << " pixels differ, e.g. "
                          << firstOther;
                // When every pixel matches, firstOther stays empty and the report ends after
                // "e.g.", which only shows when the match passed.
                return matching == total;
            case Wanted::AtLeast:
                *listener << matching << " such pixels; e.g. " << firstOther;
                return matching >= atLeast_;
            case Wanted::None:
                *listener << matching << " such pixels, e.g. " << firstMatch;
                return matching == 0;
        }
        // Each enumerator's case returns, so this line is reached only for a value outside the
        // three.
        return false;
    }

private:
    std::string name_;
    PixelBox box_;
    Rgb colour_;
    int tolerance_;
    Wanted wanted_;
    int atLeast_;
};

class WindowSize : public ::testing::MatcherInterface<const Raster&> {
public:
    WindowSize(int width, int height) : width_(width), height_(height) {}

    void DescribeTo(std::ostream* os) const override {
        *os << "window size " << width_ << "x" << height_;
    }

    // The size must match exactly; no box is involved, so fitsIn is not needed.
    bool MatchAndExplain(const Raster& image, MatchResultListener* listener) const override {
        *listener << "the window is " << image.width() << "x" << image.height();
        return image.width() == width_ && image.height() == height_;
    }

private:
    int width_;
    int height_;
};

class SameAs : public ::testing::MatcherInterface<const Raster&> {
public:
    SameAs(std::string name, PixelBox box, Raster reference)
        : name_(std::move(name)), box_(box), reference_(std::move(reference)) {}

    void DescribeTo(std::ostream* os) const override {
        *os << name_ << ": the pixels of " << describe(box_) << " as before";
    }

    bool MatchAndExplain(const Raster& image, MatchResultListener* listener) const override {
        // Both pictures must hold the box, so a reference of another size fails with fitsIn's
        // report instead of being read outside its bounds.
        if (!fitsIn(image, box_, listener) || !fitsIn(reference_, box_, listener)) {
            return false;
        }
        int differing = 0;
        std::string first;
        for (int y = box_.y0; y < box_.y1; ++y) {
            for (int x = box_.x0; x < box_.x1; ++x) {
                // The post-increment compares the count before it rises, so only the first
                // differing pixel is described, while differing still counts every one.
                if (!(image.at(x, y) == reference_.at(x, y)) && differing++ == 0) {
                    first = "(" + std::to_string(x) + "," + std::to_string(y) + ") was " +
                            describe(reference_.at(x, y)) + ", is " + describe(image.at(x, y));
                }
            }
        }
        *listener << name_ << ": " << differing << " pixels changed, e.g. " << first;
        return differing == 0;
    }

private:
    std::string name_;
    PixelBox box_;
    Raster reference_;
};

}  // namespace

// Prints the half-open bounds as stored, e.g. {0, 0, 100, 50} reads "x 0..100, y 0..50".
std::string describe(const PixelBox& box) {
    return "x " + std::to_string(box.x0) + ".." + std::to_string(box.x1) + ", y " +
           std::to_string(box.y0) + ".." + std::to_string(box.y1);
}

// Also rejects boxes with no width or height. With zero pixels, All would pass because 0 == 0, and
// None would pass as well.
bool fitsIn(const Raster& image, const PixelBox& box, MatchResultListener* listener) {
    if (box.x0 < 0 || box.y0 < 0 || box.x1 > image.width() || box.y1 > image.height() ||
        box.x0 >= box.x1 || box.y0 >= box.y1) {
        *listener << "the region " << describe(box) << " does not fit a " << image.width() << "x"
                  << image.height() << " window";
        return false;
    }
    return true;
}

RasterMatcher allPixels(std::string name, PixelBox box, Rgb colour, int tolerance) {
    return ::testing::MakeMatcher(
        new PixelCount(std::move(name), box, colour, tolerance, PixelCount::Wanted::All, 0));
}

// The count is compared with >=, so an atLeast of 0 passes any box that fits.
RasterMatcher somePixels(std::string name, PixelBox box, Rgb colour, int tolerance, int atLeast) {
    return ::testing::MakeMatcher(new PixelCount(std::move(name), box, colour, tolerance,
                                                 PixelCount::Wanted::AtLeast, atLeast));
}

RasterMatcher noPixel(std::string name, PixelBox box, Rgb colour, int tolerance) {
    return ::testing::MakeMatcher(
        new PixelCount(std::move(name), box, colour, tolerance, PixelCount::Wanted::None, 0));
}

RasterMatcher windowSize(int width, int height) {
    return ::testing::MakeMatcher(new WindowSize(width, height));
}

RasterMatcher sameAs(std::string name, PixelBox box, const Raster& reference) {
    return ::testing::MakeMatcher(new SameAs(std::move(name), box, reference));
}

}  // namespace e2e
