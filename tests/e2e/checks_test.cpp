// The matchers' verdicts and their words for the failure report, on pictures
// made in the test: no window needed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks.h"
#include "screen_checks.h"

namespace e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const Rgb RED{255, 0, 0};
const Rgb GREY{9, 9, 9};

// A 4 x 3 red picture with one grey pixel at (1, 0).
Raster redWithOneGrey() {
    // Four columns wide and three rows tall.
    Raster image(4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            image.set(x, y, x == 1 && y == 0 ? GREY : RED);
        }
    }
    return image;
}

// One case: a matcher, whether it should hold on redWithOneGrey(), and a piece of text its
// explanation must contain.
struct MatcherCase {
    const char* name;
    RasterMatcher matcher;
    bool holds;
    const char* explanation;  // part of what the report says was seen
};

std::vector<MatcherCase> matcherCases() {
    // changed differs from the shot only at (3,2), grey where the shot is red, so that case
    // reports "was (9,9,9), is (255,0,0)".
    const Raster reference = redWithOneGrey();
    Raster changed = reference;
    changed.set(3, 2, GREY);
    return {
        {"AllPixelsOfAUniformBox", allPixels("top", {0, 1, 4, 3}, RED, 0), true, "0 of 8"},
        {"AllPixelsNamesTheOddOne", allPixels("bottom", {0, 0, 4, 1}, RED, 0), false,
         "bottom: 1 of 4 pixels differ, e.g. (1,0) is (9,9,9)"},
        {"AllPixelsWithinTheTolerance", allPixels("near", {0, 0, 4, 3}, {250, 5, 5}, 5), false,
         "1 of 12"},
        {"SomePixelsEnough", somePixels("red", {0, 0, 4, 1}, RED, 0, 3), true, "3 such"},
        {"SomePixelsTooFew", somePixels("grey", {0, 0, 4, 3}, GREY, 0, 2), false, "1 such pixels"},
        {"NoPixelFindsOne", noPixel("grey", {0, 0, 4, 3}, GREY, 0), false,
         "1 such pixels, e.g. (1,0) is (9,9,9)"},
        {"NoPixelOutsideIt", noPixel("grey", {2, 0, 4, 3}, GREY, 0), true, "0 such"},
        {"ABoxBeyondTheWindow", allPixels("wide", {0, 0, 5, 3}, RED, 255), false,
         "the region x 0..5, y 0..3 does not fit a 4x3 window"},
        {"AnEmptyBox", allPixels("empty", {2, 2, 2, 3}, RED, 255), false, "does not fit"},
        {"TheWindowSize", windowSize(4, 3), true, "the window is 4x3"},
        {"AnotherWindowSize", windowSize(3, 4), false, "the window is 4x3"},
        {"SameAsItself", sameAs("all", {0, 0, 4, 3}, reference), true, "0 pixels changed"},
        {"SameAsSeesAChange", sameAs("all", {0, 0, 4, 3}, changed), false,
         "1 pixels changed, e.g. (3,2) was (9,9,9), is (255,0,0)"},
    };
}

class RasterMatchers : public ::testing::TestWithParam<MatcherCase> {};

// The verdict is checked through EXPECT_THAT, or Not for the failing cases. MatchAndExplain then
// runs again, its result ignored, just to collect the explanation text.
TEST_P(RasterMatchers, JudgeAndExplain) {
    const Raster shot = redWithOneGrey();
    if (GetParam().holds) {
        EXPECT_THAT(shot, GetParam().matcher);
    } else {
        EXPECT_THAT(shot, Not(GetParam().matcher));
    }
    ::testing::StringMatchResultListener seen;
    GetParam().matcher.MatchAndExplain(shot, &seen);
    EXPECT_THAT(seen.str(), HasSubstr(GetParam().explanation));
}

// Each test is named after its case, so case names must be valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Checks, RasterMatchers, ::testing::ValuesIn(matcherCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen's report names the failing part among all it expected.
TEST(ScreenMatchers, NameTheFailingPart) {
    const Layout layout{500, 500};
    const RasterMatcher screen = gameFrame(layout);
    // The frame matcher's description has to include the name and expectation of every part.
    const std::string expected = ::testing::DescribeMatcher<const Raster&>(screen);
    EXPECT_THAT(expected, HasSubstr("left column dark: every pixel of x 0..98, y 0..500"));
    EXPECT_THAT(expected, HasSubstr("horizontal grid bar 4"));
    // An all-black 500x500 raster.
    Raster black(500, 500);
    ::testing::StringMatchResultListener seen;
    EXPECT_FALSE(screen.MatchAndExplain(black, &seen));
    // The left column box is 98 columns by 500 rows, 49000 pixels, and in a black picture none of
    // them has the expected colour.
    EXPECT_THAT(seen.str(), HasSubstr("left column dark: 49000 of 49000 pixels differ"));
}

}  // namespace
}  // namespace e2e
