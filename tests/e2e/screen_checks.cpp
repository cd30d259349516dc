/*
 * Builds whole-screen checks for the main menu, the game frame, the farewell screen, the winner
 * banner and plain board cells, from boxes placed at fractions of the layout's cell size. Boxes
 * are x0, y0, x1, y1, with y counting up from the window's bottom, so a text's band starts at its
 * baseline and rises. Texts are never read: a text only has to leave pixels of its colour in a
 * band. Backgrounds, bars and panels must be all one colour within kTolerance. Each screen's parts
 * go into one named allOf.
 */
#include "screen_checks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace e2e {
namespace {

using colours::kBackground;
using colours::kTolerance;

struct TextLine {
    const char* what;
    double x;  // in cell widths
    double y;  // in cell heights, the baseline
};

// Uses the same truncation as the game's text places, so a band starts on the pixel where the text
// is drawn: 1.3 of 97 is 126.
int scaled(double factor, int cell) {
    return static_cast<int>(factor * cell);
}

// Letters stand on the baseline and reach about 13 pixels above it in the
// smaller font, 17 in the larger one.
Check inkAt(const Layout& layout, const std::string& what, int x, int y, Rgb colour) {
    // The band is 200 wide and 16 high from the baseline, cut at the window's right and top edges.
    // With 100-pixel cells, "Escolha" at 100, 400 gives 100, 400 to 300, 416, and a start at x =
    // 450 would end at 500.
    const Box band{x, y, std::min(layout.width, x + 200), std::min(layout.height, y + 16)};
    return somePixels("text \"" + what + "\"", band, colour, kTolerance, 20);
}

Check inkOf(const Layout& layout, const TextLine& line, Rgb colour) {
    return inkAt(layout, line.what, scaled(line.x, layout.cellWidth()),
                 scaled(line.y, layout.cellHeight()), colour);
}

// The labels only name each check in messages; the positions are what must agree with where the
// game draws.
const std::vector<TextLine> kMainMenuLines = {
    {"Vida do Lumo", 1.4, 4.5},
    {"Escolha", 1.0, 4.0},
    {"1 - Jogador X Jogador", 1.0, 3.6},
    {"2 - Jogador X Computador", 1.0, 3.2},
    {"3 - Computador X Computador", 1.0, 2.8},
    {"S - sair do jogo", 1.0, 2.2},
    {"N - novo jogo", 1.0, 1.8},
    {"M - menu principal", 1.0, 1.4},
    {"Botao esquerdo do rato", 1.0, 1.0},
    {"Botao direito do rato", 1.0, 0.6},
};

// The credit lines are checked only for ink at their places, whatever their wording.
const std::vector<TextLine> kExitLines = {
    {"Projecto - Vida do Lumo", 1.1, 4.2},
    {"course", 1.0, 3.8},
    {"year and degree", 1.2, 3.4},
    {"department", 0.8, 3.0},
    {"place and date", 1.2, 2.4},
    {"Realizado por:", 1.3, 1.6},
    {"first author", 0.8, 1.2},
    {"second author", 0.9, 0.8},
    {"Aguarde...esta a encerrar!", 2.0, 0.4},
};

Check pictureSquare(const Layout& layout, const std::optional<Image>& picture) {
    // The square is one cell, starting at 3.5 cell widths and heights: 350, 350 to 450, 450 in a
    // 500 by 500 window.
    const int x = scaled(3.5, layout.cellWidth());
    const int y = scaled(3.5, layout.cellHeight());
    const Box square{x, y, x + layout.cellWidth(), y + layout.cellHeight()};
    if (picture) {
        return showsPicture("main-menu picture", square, *picture, Tint{}, 0);
    }
    // Without a picture, the whole square must be white.
    return allPixels("main-menu square without its picture", square, colours::kWhite, kTolerance);
}

// Counts black pixels of a band, skipping the columns of each board cell where
// a computer glyph's screen may stand.
Check bannerInk(const Layout& layout, bool wanted) {
    const int w = layout.cellWidth();
    const int h = layout.cellHeight();
    // Each band runs from one pixel under a banner line's baseline to 18 above it, and from the
    // line's start to 4 cell widths. With 100-pixel cells the bands are 180, 349 to 400, 368 and
    // 150, 249 to 400, 268.
    const std::vector<Box> bands = {
        {scaled(1.8, w), scaled(3.5, h) - 1, 4 * w, scaled(3.5, h) + 18},
        {scaled(1.5, w), scaled(2.5, h) - 1, 4 * w, scaled(2.5, h) + 18}};
    const std::string where = describe(bands[0]) + " and " + describe(bands[1]);
    return {wanted ? "winner banner" : "no winner banner",
            (wanted ? "black letters in both of " : "no black letters in ") + where +
                " (outside the computer glyphs' columns)",
            [=](const Image& shot) {
                std::vector<int> counts;
                for (const Box& band : bands) {
                    int black = 0;
                    // The loops stop at the screenshot's edges, so a shot smaller than the layout
                    // only shortens the bands.
                    for (int y = band.y0; y < std::min(band.y1, shot.height()); ++y) {
                        for (int x = band.x0; x < std::min(band.x1, shot.width()); ++x) {
                            // inCell is x's offset inside its cell column. Offsets 24 to 76 are
                            // skipped: with 100-pixel cells, x = 230 (offset 30) is skipped and x
                            // = 180 (offset 80) counts.
                            const int inCell = (x - w) % w;
                            const bool glyphColumn = inCell >= 24 && inCell <= 76;
                            black +=
                                !glyphColumn && isNear(shot.at(x, y), colours::kBlack, kTolerance);
                        }
                    }
                    counts.push_back(black);
                }
                // A banner needs at least 10 black pixels in each band; no banner means none in
                // either band.
                const bool ok =
                    wanted ? counts[0] >= 10 && counts[1] >= 10 : counts[0] == 0 && counts[1] == 0;
                return Verdict{ok, std::to_string(counts[0]) + " and " + std::to_string(counts[1]) +
                                       " black pixels"};
            }};
}

}  // namespace

Check mainMenuScreen(const Layout& layout, const std::optional<Image>& emptyCellPicture) {
    const int w = layout.cellWidth();
    const int h = layout.cellHeight();
    // With 100-pixel cells, the screen must be dark blue left of x 98 and below y 52. There must
    // be no white from y 236 to 274 left of x 348, which stops just short of the picture square at
    // 350.
    std::vector<Check> parts = {
        windowSize(layout.width, layout.height),
        allPixels("dark blue left of the text", {0, 0, w - 2, layout.height}, kBackground,
                  kTolerance),
        allPixels("dark blue below the last line", {0, 0, layout.width, scaled(0.6, h) - 8},
                  kBackground, kTolerance),
        noPixel("no text between the mode lines and the key lines",
                {0, scaled(2.2, h) + 16, scaled(3.5, w) - 2, scaled(2.8, h) - 6}, colours::kWhite,
                kTolerance),
        pictureSquare(layout, emptyCellPicture),
    };
    for (const TextLine& line : kMainMenuLines) {
        parts.push_back(inkOf(layout, line, colours::kWhite));
    }
    return allOf("main menu", std::move(parts));
}

Check gameFrame(const Layout& layout) {
    const int w = layout.cellWidth();
    const int h = layout.cellHeight();
    // The board spans one to four cell widths and heights. A panel fills the cell row above it and
    // the row below it, each with 10-pixel dark bars at its bottom and top and panel colour
    // between. The name's band starts at 2.6 cell widths, where the computers' names start; being
    // 200 wide, it also covers names that start at 2.8.
    std::vector<Check> parts = {
        windowSize(layout.width, layout.height),
        allPixels("left column dark", {0, 0, w - 2, layout.height}, kBackground, kTolerance),
        allPixels("right column dark", {4 * w + 2, 0, layout.width, layout.height}, kBackground,
                  kTolerance),
        allPixels("top panel lower bar", {w, 4 * h, 4 * w, 4 * h + 10}, kBackground, kTolerance),
        allPixels("top panel upper bar", {w, 5 * h - 10, 4 * w, 5 * h}, kBackground, kTolerance),
        allPixels("top panel above the title", {w, 5 * h - 28, 4 * w, 5 * h - 10}, colours::kPanel,
                  kTolerance),
        allPixels("top panel below the name", {w, 4 * h + 10, 4 * w, 4 * h + 14}, colours::kPanel,
                  kTolerance),
        allPixels("bottom panel lower bar", {w, 0, 4 * w, 10}, kBackground, kTolerance),
        allPixels("bottom panel upper bar", {w, h - 10, 4 * w, h}, kBackground, kTolerance),
        allPixels("bottom panel below the hints", {w, 10, 4 * w, 17}, colours::kPanel, kTolerance),
        inkAt(layout, "VIDA DO LUMO", w, 4 * h + h / 2, colours::kPanelText),
        inkAt(layout, "Jogador ...", scaled(2.6, w), 4 * h + h / 4, colours::kPanelText),
        inkOf(layout, {"mode line", 1.3, 0.7}, colours::kPanelText),
        inkOf(layout, {"Clique no botao direito do rato :", 1.2, 0.4}, colours::kPanelText),
        inkOf(layout, {"- menu auxiliar -", 1.7, 0.2}, colours::kPanelText),
    };
    // k runs 1 to 4 for the four grid lines each way, at w to 4w and h to 4h. Each bar is 4 pixels
    // wide, e.g. 98 to 102 for k = 1 with 100-pixel cells, and reaches 2 pixels past the board's
    // outer edges.
    for (int k = 1; k <= 4; ++k) {
        const std::string at = std::to_string(k);
        parts.push_back(allPixels("vertical grid bar " + at,
                                  {k * w - 2, h - 2, k * w + 2, 4 * h + 2}, kBackground,
                                  kTolerance));
        parts.push_back(allPixels("horizontal grid bar " + at,
                                  {w - 2, k * h - 2, 4 * w + 2, k * h + 2}, kBackground,
                                  kTolerance));
    }
    return allOf("game frame", std::move(parts));
}

Check exitScreen(const Layout& layout) {
    const int w = layout.cellWidth();
    const int h = layout.cellHeight();
    // With 100-pixel cells, the screen must be dark blue left of x 75, below y 34 and above y 442.
    // There must be no white from y 184 to 232, which lies between the heading's ink and 8 pixels
    // under the date line's baseline.
    std::vector<Check> parts = {
        windowSize(layout.width, layout.height),
        allPixels("dark blue left of the text", {0, 0, scaled(0.75, w), layout.height}, kBackground,
                  kTolerance),
        allPixels("dark blue below the waiting line", {0, 0, layout.width, scaled(0.4, h) - 6},
                  kBackground, kTolerance),
        allPixels("dark blue above the title",
                  {0, scaled(4.2, h) + 22, layout.width, layout.height}, kBackground, kTolerance),
        noPixel("no text between the date line and the authors' heading",
                {0, scaled(1.6, h) + 24, layout.width, scaled(2.4, h) - 8}, colours::kWhite,
                kTolerance),
    };
    for (const TextLine& line : kExitLines) {
        parts.push_back(inkOf(layout, line, colours::kWhite));
    }
    return allOf("exit screen", std::move(parts));
}

Check winBanner(const Layout& layout) {
    return bannerInk(layout, true);
}

Check noWinBanner(const Layout& layout) {
    return bannerInk(layout, false);
}

Check plainCell(const Layout& layout, int column, int row) {
    const Box cell = layout.boardCell(column, row);
    // The box is shrunk by 3 pixels on each side, keeping the grid bars around the cell out of it;
    // everything inside must be the panel's text colour within 2.
    return allPixels("plain cell " + std::to_string(column) + "," + std::to_string(row),
                     {cell.x0 + 3, cell.y0 + 3, cell.x1 - 3, cell.y1 - 3}, colours::kPanelText, 2);
}

}  // namespace e2e
