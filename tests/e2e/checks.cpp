/*
 * Builds named Checks for screenshots: each has a name, a text of what it expects and a judge
 * closure that returns a Verdict, whose text tells what was seen. The box checks first run
 * outsideOf, which turns an empty box or one that leaves the image into a failing Verdict. They
 * then count pixels with tally, using isNear and a tolerance. allOf joins several checks into one
 * whose report lists only the parts that failed.
 */
#include "checks.h"

#include <optional>
#include <sstream>
#include <utility>

namespace e2e {
namespace {

// Boxes are half-open, so x1 equal to the width still fits, but x0 == x1 makes the box empty and
// fails. A 5-wide box on a 4x3 image gives "the region x 0..5, y 0..3 does not fit a 4x3 window".
std::optional<Verdict> outsideOf(const Image& image, const Box& box) {
    if (box.x0 < 0 || box.y0 < 0 || box.x1 > image.width() || box.y1 > image.height() ||
        box.x0 >= box.x1 || box.y0 >= box.y1) {
        return Verdict{false, "the region " + describe(box) + " does not fit a " +
                                  std::to_string(image.width()) + "x" +
                                  std::to_string(image.height()) + " window"};
    }
    return std::nullopt;
}

struct Tally {
    int matching = 0;
    int total = 0;
    std::string firstOther;  // a pixel that does not match, for the report
    // The first pixel that matches, which noPixel reports.
    std::string firstMatch;
};

// Scans rows from y0 and columns from x0, so each "first" is the leftmost pixel of the lowest row
// of its kind. An empty string means none recorded yet; a recorded one always starts with "(".
Tally tally(const Image& image, const Box& box, Rgb colour, int tolerance) {
    Tally t;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const Rgb p = image.at(x, y);
            const bool match = isNear(p, colour, tolerance);
            std::string& first = match ? t.firstMatch : t.firstOther;
            if (first.empty()) {
                first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + describe(p);
            }
            t.matching += match ? 1 : 0;
            ++t.total;
        }
    }
    return t;
}

std::string colourText(Rgb colour, int tolerance) {
    return describe(colour) + " +-" + std::to_string(tolerance);
}

}  // namespace

std::string describe(const Box& box) {
    return "x " + std::to_string(box.x0) + ".." + std::to_string(box.x1) + ", y " +
           std::to_string(box.y0) + ".." + std::to_string(box.y1);
}

// outsideOf has already rejected empty boxes, so total is at least 1 and a pass means every pixel
// matched. The closure captures name, box, colour and tolerance by value, so the Check outlives
// the arguments.
Check allPixels(std::string name, Box box, Rgb colour, int tolerance) {
    return {std::move(name),
            "every pixel of " + describe(box) + " " + colourText(colour, tolerance),
            [=](const Image& image) {
                if (auto bad = outsideOf(image, box)) {
                    return *bad;
                }
                const Tally t = tally(image, box, colour, tolerance);
                if (t.matching == t.total) {
                    return Verdict{true, {}};
                }
                // For example "1 of 4 pixels differ, e.g. (1,0) is (9,9,9)".
                return Verdict{false, std::to_string(t.total - t.matching) + " of " +
                                          std::to_string(t.total) + " pixels differ, e.g. " +
                                          t.firstOther};
            }};
}

// Passes once matching reaches atLeast; an atLeast of zero or less passes on any box that fits.
Check somePixels(std::string name, Box box, Rgb colour, int tolerance, int atLeast) {
    return {std::move(name),
            "at least " + std::to_string(atLeast) + " pixels " + colourText(colour, tolerance) +
                " in " + describe(box),
            [=](const Image& image) {
                if (auto bad = outsideOf(image, box)) {
                    return *bad;
                }
                const Tally t = tally(image, box, colour, tolerance);
                if (t.matching >= atLeast) {
                    return Verdict{true, {}};
                }
                return Verdict{false,
                               std::to_string(t.matching) + " such pixels; e.g. " + t.firstOther};
            }};
}

// A failure names the first matching pixel rather than the first differing one.
Check noPixel(std::string name, Box box, Rgb colour, int tolerance) {
    return {std::move(name), "no pixel " + colourText(colour, tolerance) + " in " + describe(box),
            [=](const Image& image) {
                if (auto bad = outsideOf(image, box)) {
                    return *bad;
                }
                const Tally t = tally(image, box, colour, tolerance);
                if (t.matching == 0) {
                    return Verdict{true, {}};
                }
                return Verdict{false,
                               std::to_string(t.matching) + " such pixels, e.g. " + t.firstMatch};
            }};
}

// Skips the box check; the seen text is the actual size, given whether it matches or not.
Check windowSize(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    return {"window size", size, [=](const Image& image) {
                return Verdict{
                    image.width() == width && image.height() == height,
                    std::to_string(image.width()) + "x" + std::to_string(image.height())};
            }};
}

// [=] copies the referenced Image into the closure, so later changes to the caller's picture do
// not affect the judgment.
Check sameAs(std::string name, Box box, const Image& reference) {
    return {std::move(name), "the pixels of " + describe(box) + " as before",
            [=](const Image& image) {
                if (auto bad = outsideOf(image, box)) {
                    return *bad;
                }
                // Both pictures must contain the box, or the per-pixel reads below would leave one
                // of them.
                if (auto bad = outsideOf(reference, box)) {
                    return *bad;
                }
                int differing = 0;
                std::string first;
                for (int y = box.y0; y < box.y1; ++y) {
                    for (int x = box.x0; x < box.x1; ++x) {
                        // Exact equality with no tolerance: any channel difference counts.
                        if (!(image.at(x, y) == reference.at(x, y))) {
                            if (differing++ == 0) {
                                first = "(" + std::to_string(x) + "," + std::to_string(y) +
                                        ") was " + describe(reference.at(x, y)) + ", is " +
                                        describe(image.at(x, y));
                            }
                        }
                    }
                }
                // The seen text is built on a pass too, then "0 pixels changed, e.g. " with
                // nothing after it.
                return Verdict{differing == 0,
                               std::to_string(differing) + " pixels changed, e.g. " + first};
            }};
}

// The expected text holds one indented line per part. The parts are copied into the closure and
// every one is judged even after a failure, so the report lists all failing parts; an empty list
// passes.
Check allOf(std::string name, std::vector<Check> parts) {
    std::ostringstream expected;
    for (const Check& part : parts) {
        expected << "\n    - " << part.name << ": " << part.expected;
    }
    return {std::move(name), expected.str(), [parts](const Image& image) {
                Verdict verdict{true, {}};
                for (const Check& part : parts) {
                    const Verdict v = part.judge(image);
                    if (!v.ok) {
                        verdict.ok = false;
                        verdict.seen += "\n    - " + part.name + ": " + v.seen;
                    }
                }
                return verdict;
            }};
}

}  // namespace e2e
