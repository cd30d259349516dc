/*
 * Learns the exact pixels of texts by starting a separate GLUT oracle program that draws them in
 * horizontal bands, capturing its window and cutting each band into ink offsets. It also builds
 * Google Test matchers that look for that ink at a given place and colour in a screenshot.
 * renderInk splits the texts into batches of TEXTS_PER_WINDOW, one oracle window per batch. A
 * matcher counts the ink pixels that lack the colour and, for textAt only, the pixels of that
 * colour inside the ink's bounding box that are not ink. On failure it tries the eight
 * neighbouring offsets to say how far off the text is.
 */
#include "text_ink.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "child_process.h"
#include "polling.h"
#include "temp_dir.h"
#include "window_capture.h"
#include "window_lookup.h"
#include "x_connection.h"

namespace e2e {
namespace {

// Height of each text's band; the oracle uses the same value.
constexpr int BAND = 32;
// A screen's height in bands, and some to spare.
constexpr std::size_t TEXTS_PER_WINDOW = 24;
// LEFT and BASELINE give where the oracle starts each line: 10 pixels from the left and 9 above
// its band's bottom. Subtracting them turns a captured pixel into an offset from the text's start
// on the baseline.
constexpr int LEFT = 10;
constexpr int BASELINE = 9;

// Score of one placement; dx and dy record the offset it was measured at.
struct Fit {
    int missing = INT_MAX;  // ink pixels without the colour
    int extra = 0;          // pixels of the colour in the box but not ink
    int dx = 0;
    int dy = 0;
};

// Counts ink pixels that fall outside the shot or are more than 2 away from the colour. Then it
// scans the ink's bounding box, clipped to the shot, for pixels of the colour that are not ink.
// Example: ink {(0,0),(1,0)} placed at (5,5) gives a box of x 5..6, y 5..5. Each box pixel is
// looked up linearly in the ink.
Fit fitAt(const Raster& shot, const Ink& ink, int x, int y, Rgb colour) {
    Fit fit{0, 0, 0, 0};
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const auto& [dx, dy] : ink) {
        const int px = x + dx;
        const int py = y + dy;
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
        if (!shot.contains(px, py) || !isNear(shot.at(px, py), colour, 2)) {
            ++fit.missing;
        }
    }
    for (int py = std::max(0, y0); py <= std::min(y1, shot.height() - 1); ++py) {
        for (int px = std::max(0, x0); px <= std::min(x1, shot.width() - 1); ++px) {
            if (isNear(shot.at(px, py), colour, 2) &&
                std::find(ink.begin(), ink.end(), std::pair{px - x, py - y}) == ink.end()) {
                ++fit.extra;
            }
        }
    }
    return fit;
}

// gMock matcher over a Raster. exclusive_ decides whether stray pixels of the colour count against
// a match.
class TextMatcher : public ::testing::MatcherInterface<const Raster&> {
public:
    TextMatcher(std::string name, Ink ink, int x, int y, Rgb colour, bool exclusive)
        : name_(std::move(name)),
          ink_(std::move(ink)),
          x_(x),
          y_(y),
          colour_(colour),
          exclusive_(exclusive) {}

    void DescribeTo(std::ostream* os) const override {
        *os << "text \"" << name_ << "\": its " << ink_.size() << " ink pixels in "
            << describe(colour_) << " starting at (" << x_ << "," << y_ << ")"
            << (exclusive_ ? ", nothing else of that colour" : "");
    }

    bool MatchAndExplain(const Raster& shot,
                         ::testing::MatchResultListener* listener) const override {
        // textOver builds matchers with exclusive_ false, so only missing ink counts for them.
        const auto score = [&](const Fit& f) { return f.missing + (exclusive_ ? f.extra : 0); };
        const Fit there = fitAt(shot, ink_, x_, y_, colour_);
        // Empty ink never matches at once: a text that rendered no pixels fails instead of passing
        // with a zero score.
        if (!ink_.empty() && score(there) == 0) {
            return true;
        }
        // Where else it fits best, a pixel away, tells a text drawn out of
        // place from one drawn wrong.
        Fit best = there;
        // Covers the 3x3 square, the original place included. A strict less-than keeps the
        // earliest offset on ties.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                Fit fit = fitAt(shot, ink_, x_ + dx, y_ + dy, colour_);
                fit.dx = dx;
                fit.dy = dy;
                if (score(fit) < score(best)) {
                    best = fit;
                }
            }
        }
        *listener << "text \"" << name_ << "\": at its place " << there.missing
                  << " ink pixels missing, " << there.extra << " stray pixels; best fit " << best.dx
                  << "," << best.dy << " off: " << best.missing << " ink pixels missing, "
                  << best.extra << " stray pixels";
        return false;
    }

private:
    std::string name_;
    Ink ink_;
    int x_;
    int y_;
    Rgb colour_;
    bool exclusive_;
};

// Title of the oracle window, used both to find it and to wait for an earlier one to close.
constexpr const char* ORACLE_TITLE = "vida text oracle";

// One window of the oracle, which must fit on the screen.
std::vector<Ink> renderWindow(const std::string& displayName, const std::vector<Text>& texts) {
    XConnection x(displayName);
    // The window of the oracle before, ended, leaves the screen first.
    pollUntil([&] { return !findTopLevelByName(x.display(), ORACLE_TITLE); });
    TempDir folder;
    LaunchPlan plan;
    plan.argv = {VIDA_TEXT_ORACLE_PATH};
    for (const Text& t : texts) {
        // Each argument is a font letter followed by the text; any font other than TimesRoman24 is
        // passed as H.
        plan.argv.push_back((t.font == Font::TimesRoman24 ? "T" : "H") + t.text);
    }
    plan.workDir = folder.path();
    plan.extraEnv = {"DISPLAY=" + displayName};
    ChildProcess oracle(plan);
    // A captured shot only counts once it has this height, texts times BAND.
    const int height = static_cast<int>(texts.size()) * BAND;
    std::optional<Raster> shot;
    // The whole picture comes with one buffer swap: any ink means all of it.
    const bool drawn = pollUntil([&] {
        const auto window = findTopLevelByName(x.display(), ORACLE_TITLE);
        shot = window ? captureWindow(x.display(), *window) : std::nullopt;
        if (!shot || shot->height() != height) {
            return false;
        }
        for (int y = 0; y < height; ++y) {
            for (int px = 0; px < shot->width(); ++px) {
                // The oracle draws white on black, so a red channel above 128 is taken as ink.
                if (shot->at(px, y).r > 128) {
                    return true;
                }
            }
        }
        return false;
    });
    if (!drawn) {
        throw std::runtime_error("the text oracle did not draw its window");
    }
    std::vector<Ink> inks(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The shot counts y upwards, so text i, drawn in the i-th band from the top, starts at row
        // height-(i+1)*BAND. Example: 3 texts give height 96, and text 0 covers rows 64..95.
        const int bottom = height - static_cast<int>(i + 1) * BAND;
        for (int y = bottom; y < bottom + BAND; ++y) {
            for (int px = 0; px < shot->width(); ++px) {
                if (shot->at(px, y).r > 128) {
                    // Continuing the example, row 73 (64 + BASELINE) gives dy 0, which is the
                    // baseline itself.
                    inks[i].emplace_back(px - LEFT, y - bottom - BASELINE);
                }
            }
        }
    }
    return inks;
}

}  // namespace

// Batches keep each oracle window to at most TEXTS_PER_WINDOW bands. Example: 50 texts take
// windows of 24, 24 and 2, and the inks come back in input order.
std::vector<Ink> renderInk(const std::string& displayName, const std::vector<Text>& texts) {
    std::vector<Ink> inks;
    for (std::size_t first = 0; first < texts.size(); first += TEXTS_PER_WINDOW) {
        const auto end = texts.begin() + std::min(texts.size(), first + TEXTS_PER_WINDOW);
        const std::vector<Ink> some =
            renderWindow(displayName, std::vector<Text>(texts.begin() + first, end));
        inks.insert(inks.end(), some.begin(), some.end());
    }
    return inks;
}

RasterMatcher textAt(const std::string& name, const Ink& ink, int x, int y, Rgb colour) {
    // MakeMatcher takes ownership of the newly allocated matcher.
    return ::testing::MakeMatcher(new TextMatcher(name, ink, x, y, colour, true));
}

RasterMatcher textOver(const std::string& name, const Ink& ink, int x, int y, Rgb colour) {
    return ::testing::MakeMatcher(new TextMatcher(name, ink, x, y, colour, false));
}

}  // namespace e2e
