/*
 * Builds gmock matchers over a Raster for whole screens of the game, using a Layout that turns
 * cell units into pixels. Each screen matcher is an AllOf of smaller checks, each with its own
 * description: window size, boxes all of one colour, boxes with none of a colour, and bands with
 * some text ink. BannerInk is the one custom matcher and counts black pixels itself. The cursor
 * matchers require the frame's colour inside the frame and nowhere else.
 */
#include "screen_checks.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "picture_match.h"
#include "screen_texts.h"

namespace e2e {
namespace {

using colours::BACKGROUND;
using colours::TOLERANCE;

// Letters stand on the baseline and reach about 13 pixels above it in the
// smaller font, 17 in the larger one.
RasterMatcher inkOf(const Layout& layout, const std::string& name, const ScreenLine& line,
                    Rgb colour) {
    const int x = layout.xOf(line.x);
    const int y = layout.yOf(line.y);
    // The band starts at the line's baseline and reaches 200 pixels right and 16 up, clipped to
    // the window. At least 20 pixels of the text colour must lie in it, so only the presence of
    // ink is checked, not the letters.
    const PixelBox band{x, y, std::min(layout.width, x + 200), std::min(layout.height, y + 16)};
    return somePixels("text \"" + name + "\"", band, colour, TOLERANCE, 20);
}

RasterMatcher inkOf(const Layout& layout, const ScreenLine& line, Rgb colour) {
    return inkOf(layout, line.text, line, colour);
}

RasterMatcher pictureSquare(const Layout& layout, const std::optional<Raster>& picture) {
    const int x = layout.xOf(3.5);
    const int y = layout.yOf(3.5);
    // The square is one cell wide and high, with its lower-left corner at layout point (3.5, 3.5).
    // With a picture it must match that picture exactly (tolerance 0); otherwise it must be all
    // white.
    const PixelBox square{x, y, x + layout.cellWidth(), y + layout.cellHeight()};
    if (picture) {
        return showsPicture("main-menu picture", square, *picture, Tint{}, 0);
    }
    return allPixels("main-menu square without its picture", square, colours::WHITE, TOLERANCE);
}

// Counts black pixels of two bands, skipping the columns of each board cell
// where a computer glyph's screen may stand.
class BannerInk : public ::testing::MatcherInterface<const Raster&> {
public:
    // There are two bands, starting at cell x 1.8 and 1.5 and both ending at four cell widths.
    // Each runs from one pixel below a banner baseline (rows 3.5 and 2.5) to 18 pixels above it.
    BannerInk(const Layout& layout, bool wanted) : layout_(layout), wanted_(wanted) {
        bands_ = {
            {layout.xOf(1.8), layout.yOf(3.5) - 1, 4 * layout.cellWidth(), layout.yOf(3.5) + 18},
            {layout.xOf(1.5), layout.yOf(2.5) - 1, 4 * layout.cellWidth(), layout.yOf(2.5) + 18}};
    }

    void DescribeTo(std::ostream* os) const override {
        *os << (wanted_ ? "winner banner: black letters in both of "
                        : "no winner banner: no "
                          "black letters in ")
            << describe(bands_[0]) << " and " << describe(bands_[1])
            << " (outside the computer glyphs' columns)";
    }

    bool MatchAndExplain(const Raster& shot,
                         ::testing::MatchResultListener* listener) const override {
        const int w = layout_.cellWidth();
        std::vector<int> counts;
        for (const PixelBox& band : bands_) {
            int black = 0;
            // Bands are clipped to the shot, so a smaller screenshot counts only the pixels it
            // has.
            for (int y = band.y0; y < std::min(band.y1, shot.height()); ++y) {
                for (int x = band.x0; x < std::min(band.x1, shot.width()); ++x) {
                    // This is the position within the cell, counted from the board's left edge at
                    // one cell width. With w = 100, x = 230 gives 30 and is skipped, while x = 290
                    // gives 90 and counts.
                    const int inCell = (x - w) % w;
                    const bool glyphColumn = inCell >= 24 && inCell <= 76;
                    black += !glyphColumn && isNear(shot.at(x, y), colours::BLACK, TOLERANCE);
                }
            }
            counts.push_back(black);
        }
        *listener << counts[0] << " and " << counts[1] << " black pixels";
        // A banner needs at least 10 black pixels in each band; no banner needs none in either, so
        // a single stray black pixel fails noWinBanner.
        return wanted_ ? counts[0] >= 10 && counts[1] >= 10 : counts[0] == 0 && counts[1] == 0;
    }

private:
    Layout layout_;
    bool wanted_;
    // Computed once in the constructor; DescribeTo and MatchAndExplain both read them.
    std::vector<PixelBox> bands_;
};

}  // namespace

// The strip left of the text stops two pixels short of the first cell edge, and the empty band
// runs to eight pixels below the last line's baseline. Every main-menu line also adds its own ink
// check.
RasterMatcher mainMenuScreen(const Layout& layout, const std::optional<Raster>& emptyCellPicture) {
    std::vector<RasterMatcher> parts = {
        windowSize(layout.width, layout.height),
        allPixels("dark blue left of the text", {0, 0, layout.cellWidth() - 2, layout.height},
                  BACKGROUND, TOLERANCE),
        allPixels("dark blue below the last line", {0, 0, layout.width, layout.yOf(0.6) - 8},
                  BACKGROUND, TOLERANCE),
        noPixel("no text between the mode lines and the key lines",
                {0, layout.yOf(2.2) + 16, layout.xOf(3.5) - 2, layout.yOf(2.8) - 6}, colours::WHITE,
                TOLERANCE),
        pictureSquare(layout, emptyCellPicture),
    };
    for (const ScreenLine& line : screen_texts::mainMenu()) {
        parts.push_back(inkOf(layout, line, colours::WHITE));
    }
    return ::testing::AllOfArray(parts);
}

RasterMatcher gameFrame(const Layout& layout) {
    const int w = layout.cellWidth();
    const int h = layout.cellHeight();
    // Board cells span columns w to 4w and rows h to 4h. The top panel lies between 4h and 5h and
    // the bottom panel between 0 and h, each with 10-pixel dark bars along its top and bottom
    // edges.
    std::vector<RasterMatcher> parts = {
        windowSize(layout.width, layout.height),
        allPixels("left column dark", {0, 0, w - 2, layout.height}, BACKGROUND, TOLERANCE),
        allPixels("right column dark", {4 * w + 2, 0, layout.width, layout.height}, BACKGROUND,
                  TOLERANCE),
        allPixels("top panel lower bar", {w, 4 * h, 4 * w, 4 * h + 10}, BACKGROUND, TOLERANCE),
        allPixels("top panel upper bar", {w, 5 * h - 10, 4 * w, 5 * h}, BACKGROUND, TOLERANCE),
        allPixels("top panel above the title", {w, 5 * h - 28, 4 * w, 5 * h - 10}, colours::PANEL,
                  TOLERANCE),
        allPixels("top panel below the name", {w, 4 * h + 10, 4 * w, 4 * h + 14}, colours::PANEL,
                  TOLERANCE),
        allPixels("bottom panel lower bar", {w, 0, 4 * w, 10}, BACKGROUND, TOLERANCE),
        allPixels("bottom panel upper bar", {w, h - 10, 4 * w, h}, BACKGROUND, TOLERANCE),
        allPixels("bottom panel below the hints", {w, 10, 4 * w, 17}, colours::PANEL, TOLERANCE),
        inkOf(layout, screen_texts::title(), colours::PANEL_TEXT),
        // The computers' names start furthest left, the people's within the band.
        inkOf(layout, "Jogador ...", screen_texts::playerName(Player::PC1), colours::PANEL_TEXT),
        inkOf(layout, "mode line", screen_texts::modeLine(GameMode::PlayerVsPlayer),
              colours::PANEL_TEXT),
    };
    for (const ScreenLine& hint : screen_texts::hints()) {
        parts.push_back(inkOf(layout, hint, colours::PANEL_TEXT));
    }
    // Four vertical and four horizontal bars, each 4 pixels wide and centred on a cell edge,
    // outline the 3x3 board. With w = 100 and h = 80, vertical bar 2 covers x 198 to 202 and y 78
    // to 322.
    for (int k = 1; k <= 4; ++k) {
        const std::string at = std::to_string(k);
        parts.push_back(allPixels("vertical grid bar " + at,
                                  {k * w - 2, h - 2, k * w + 2, 4 * h + 2}, BACKGROUND, TOLERANCE));
        parts.push_back(allPixels("horizontal grid bar " + at,
                                  {w - 2, k * h - 2, 4 * w + 2, k * h + 2}, BACKGROUND, TOLERANCE));
    }
    return ::testing::AllOfArray(parts);
}

RasterMatcher exitScreen(const Layout& layout) {
    // The boxes above the title and below the waiting line fix the credits' vertical extent, and
    // the gap between rows 1.6 and 2.4 must hold no white.
    std::vector<RasterMatcher> parts = {
        windowSize(layout.width, layout.height),
        allPixels("dark blue left of the text", {0, 0, layout.xOf(0.75), layout.height}, BACKGROUND,
                  TOLERANCE),
        allPixels("dark blue below the waiting line", {0, 0, layout.width, layout.yOf(0.4) - 6},
                  BACKGROUND, TOLERANCE),
        allPixels("dark blue above the title",
                  {0, layout.yOf(4.2) + 22, layout.width, layout.height}, BACKGROUND, TOLERANCE),
        noPixel("no text between the date line and the authors' heading",
                {0, layout.yOf(1.6) + 24, layout.width, layout.yOf(2.4) - 8}, colours::WHITE,
                TOLERANCE),
    };
    for (const ScreenLine& line : screen_texts::farewell()) {
        parts.push_back(inkOf(layout, line, colours::WHITE));
    }
    return ::testing::AllOfArray(parts);
}

RasterMatcher winBanner(const Layout& layout) {
    // MakeMatcher takes ownership of the new BannerInk.
    return ::testing::MakeMatcher(new BannerInk(layout, true));
}

RasterMatcher noWinBanner(const Layout& layout) {
    return ::testing::MakeMatcher(new BannerInk(layout, false));
}

RasterMatcher plainCell(const Layout& layout, int column, int row) {
    const PixelBox cell = layout.boardCell(column, row);
    // The box is inset 3 pixels from each side of the cell, which keeps the grid bars out of it;
    // the tolerance here is a fixed 2.
    return allPixels("plain cell " + std::to_string(column) + "," + std::to_string(row),
                     {cell.x0 + 3, cell.y0 + 3, cell.x1 - 3, cell.y1 - 3}, colours::PANEL_TEXT, 2);
}

RasterMatcher cursorFrame(const Layout& layout, int column, int row) {
    const PixelBox cell = layout.boardCell(column, row);
    const PixelBox outer{cell.x0 + 3, cell.y0 + 3, cell.x1 - 3, cell.y1 - 3};
    // With a cell from (100,80) to (200,160), outer runs from (103,83) to (197,157) and inner from
    // (109,89) to (191,151); the frame is the 6-pixel ring between them.
    const PixelBox inner{outer.x0 + 6, outer.y0 + 6, outer.x1 - 6, outer.y1 - 6};
    const std::string at =
        " of the cursor at " + std::to_string(column) + "," + std::to_string(row);
    const Rgb ink = colours::CURSOR;
    const int slack = colours::TOLERANCE;
    // Outside the frame: the rest of the window, in four bands around it.
    const int w = layout.width;
    const int h = layout.height;
    // The four outside boxes tile the whole window except the outer box. Together with the inside
    // check, this means the cursor colour may appear only in the ring.
    return ::testing::AllOf(
        allPixels("bottom side" + at, {outer.x0, outer.y0, outer.x1, inner.y0}, ink, slack),
        allPixels("top side" + at, {outer.x0, inner.y1, outer.x1, outer.y1}, ink, slack),
        allPixels("left side" + at, {outer.x0, inner.y0, inner.x0, inner.y1}, ink, slack),
        allPixels("right side" + at, {inner.x1, inner.y0, outer.x1, inner.y1}, ink, slack),
        noPixel("inside the frame" + at, inner, ink, slack),
        noPixel("below the frame" + at, {0, 0, w, outer.y0}, ink, slack),
        noPixel("above the frame" + at, {0, outer.y1, w, h}, ink, slack),
        noPixel("left of the frame" + at, {0, outer.y0, outer.x0, outer.y1}, ink, slack),
        noPixel("right of the frame" + at, {outer.x1, outer.y0, w, outer.y1}, ink, slack));
}

RasterMatcher noCursorFrame(const Layout& layout) {
    return noPixel("the cursor's colour", {0, 0, layout.width, layout.height}, colours::CURSOR,
                   colours::TOLERANCE);
}

}  // namespace e2e
