/*
 * Checks the GL output of the drawing routines against the calls ShellFixture records: the cell
 * quad, bitmap text, grid bars, and the board in the pictures and drawings styles. Each test sets
 * a window size or uses the fixture's default, calls one routine, and reads back drawn polygons,
 * texts and call names. The expected numbers show a cell of one fifth of the window, with the
 * board spanning the middle three fifths. board[col][row] counts rows from the bottom, and the
 * setBoard rows read as screen rows from the top.
 */
#include "board.h"
#include "board_styles.h"
#include "game_state.h"
#include "grid.h"
#include "primitives.h"
#include "shell_fixture.h"
#include "textures.h"

#include <GL/gl.h>

#include <algorithm>
#include <string>

namespace {

using Drawing = ShellFixture;

constexpr int E = EMPTY_CELL;

// At 800x600 a cell is 800/5 = 160 wide and 600/5 = 120 high, so the corner (160,240) reaches
// (320,360). Vertices run counter-clockwise from the bottom-left.
TEST_F(Drawing, CellQuadIsOneCellFromItsCorner) {
    resizeTo(800, 600);
    drawCellQuad(160, 240);
    const auto polygons = drawnPolygons();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].vertices,
              (std::vector<Point>{{160, 240}, {320, 240}, {320, 360}, {160, 360}}));
}

TEST_F(Drawing, TextSendsEveryByteFromItsRasterPosition) {
    // " a\tb " is five bytes and the empty string adds none, so five glutBitmapCharacter calls
    // mean one per byte.
    drawText(12.5f, 40.0f, GLUT_BITMAP_HELVETICA_18, " a\tb ");
    drawText(1.0f, 2.0f, GLUT_BITMAP_HELVETICA_18, "");
    const auto texts = drawnTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].at, (Point{12.5, 40}));
    EXPECT_EQ(texts[0].text, " a\tb ");
    EXPECT_EQ(texts[0].font, helvetica18());
    EXPECT_EQ(texts[1].text, "") << "an empty text only sets the raster position";
    EXPECT_EQ(countGlCalls("glutBitmapCharacter"), 5);
}

// Bounds here read as left, bottom, right, top. Each bar is 4 pixels thick, centred on a line at k
// cells.
struct GridCase {
    int width, height;
    std::vector<Bounds> bars;  // vertical then horizontal, for k = 1..4
};

TEST_F(Drawing, GridBarsFrameAndDivideTheBoard) {
    // At 800x600 the k = 2 vertical bar sits at x = 2 × 160 = 320 ± 2 and runs from y 120 − 2 to
    // 480 + 2. The horizontal bars span x 158 to 642.
    const GridCase cases[] = {
        {500,
         500,
         {{98, 98, 102, 402},
          {98, 98, 402, 102},
          {198, 98, 202, 402},
          {98, 198, 402, 202},
          {298, 98, 302, 402},
          {98, 298, 402, 302},
          {398, 98, 402, 402},
          {98, 398, 402, 402}}},
        {800,
         600,
         {{158, 118, 162, 482},
          {158, 118, 642, 122},
          {318, 118, 322, 482},
          {158, 238, 642, 242},
          {478, 118, 482, 482},
          {158, 358, 642, 362},
          {638, 118, 642, 482},
          {158, 478, 642, 482}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        resizeTo(c.width, c.height);
        drawGrid();
        const auto polygons = drawnPolygons();
        EXPECT_EQ(polygons.size(), 8u);
        // Taking the smaller size keeps the loop inside both vectors when the polygon count is
        // wrong.
        for (std::size_t i = 0; i < std::min(polygons.size(), c.bars.size()); ++i) {
            EXPECT_EQ(boundsOf(polygons[i]), c.bars[i]) << "bar " << i;
            EXPECT_EQ(polygons[i].colour, (GlColour{0.0, 0.0, 0.5})) << "bar " << i;
        }
        // The whole grid ends with one flush, not one per bar.
        EXPECT_EQ(glCallNames().back(), "glFlush");
        EXPECT_EQ(countGlCalls("glFlush"), 1);
    }
}

// Read column 0 of the layout from the bottom: E, PC1, A gives EMPTY, O, X. A and PC2 take
// TEXTURE_X, and B and PC1 take TEXTURE_O.
TEST_F(Drawing, PicturesStyleBindsEachCellsPictureAndStretchesItOverTheCell) {
    setBoard({{MARK_A, MARK_B, E}, {MARK_PC1, E, MARK_PC2}, {E, E, MARK_A}});
    drawStyle = STYLE_PICTURES;
    // Under GL_MODULATE the texture is tinted by the current colour, so the test sets it to a
    // known value.
    glColor3f(1.0f, 0.8f, 0.0f);  // what the bottom panel leaves
    drawBoard();

    // Column by column from the left, each from the bottom up.
    const struct {
        double x, y;
        unsigned texture;
    } expected[] = {
        {100, 100, TEXTURE_EMPTY}, {100, 200, TEXTURE_O},     {100, 300, TEXTURE_X},
        {200, 100, TEXTURE_EMPTY}, {200, 200, TEXTURE_EMPTY}, {200, 300, TEXTURE_O},
        {300, 100, TEXTURE_X},     {300, 200, TEXTURE_X},     {300, 300, TEXTURE_EMPTY},
    };
    const auto polygons = drawnPolygons();
    ASSERT_EQ(polygons.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        const DrawnPolygon& p = polygons[i];
        EXPECT_EQ(p.texture, expected[i].texture);
        EXPECT_TRUE(p.textured);
        EXPECT_EQ(p.envMode, GL_MODULATE);
        EXPECT_EQ(p.colour, (GlColour{1.0, 0.8f, 0.0})) << "the tint is the current colour";
        const double x = expected[i].x, y = expected[i].y;
        EXPECT_EQ(p.vertices,
                  (std::vector<Point>{{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}}));
        EXPECT_EQ(p.texCoords, (std::vector<Point>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    }
    // Texturing is enabled second. The env mode is set to replace and then to modulate, and the
    // drawing ends with disable and then flush.
    const auto names = glCallNames();
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[1], "glEnable");
    EXPECT_EQ(glCalls()[2].args[2], GL_REPLACE);
    EXPECT_EQ(glCalls()[3].args[2], GL_MODULATE) << "modulate is set last";
    EXPECT_EQ(names[names.size() - 2], "glDisable");
    EXPECT_EQ(names.back(), "glFlush");
}

// PC1 is in board[0][0], the bottom-left cell. Code 55 binds nothing, so (0,1) reuses O and only 8
// of the 9 cells bind a texture.
TEST_F(Drawing, PicturesStyleKeepsTheLastPictureForAnUnknownCode) {
    setBoard({{E, E, E}, {E, E, E}, {MARK_PC1, E, E}});
    board[0][1] = 55;
    drawBoardPictures();
    const auto polygons = drawnPolygons();
    ASSERT_EQ(polygons.size(), 9u);
    EXPECT_EQ(polygons[1].texture, TEXTURE_O) << "cell (0,1) keeps (0,0)'s picture";
    EXPECT_EQ(countGlCalls("glBindTexture"), 8);
}

// Fills go by mark: empty is cyan, A and PC2 are red, B and PC1 are yellow.
TEST_F(Drawing, DrawingsStyleColoursEachCellThenPutsTheGlyphsOnTop) {
    setBoard({{MARK_A, MARK_B, E}, {MARK_PC1, E, MARK_PC2}, {E, E, E}});
    drawStyle = STYLE_DRAWINGS;
    drawBoard();
    const auto polygons = drawnPolygons();
    // Nine fills, then glyphs: A and B faces (3 pieces each), PC1 and PC2
    // computers (2 each).
    ASSERT_EQ(polygons.size(), 9u + 3 + 3 + 2 + 2);
    const GlColour cyan{0.9f, 1.0, 1.0}, red{1, 0, 0}, yellow{1, 1, 0};
    const GlColour fills[] = {cyan, yellow, red, cyan, cyan, yellow, cyan, red, cyan};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(polygons[i].colour, fills[i]) << "cell " << i;
        EXPECT_FALSE(polygons[i].textured) << "cell " << i;
    }
    // Glyphs column by column from the left, bottom up: PC1 at (1,2), A at
    // (1,3), B at (2,3), PC2 at (3,2).
    const struct {
        std::size_t first;
        GlColour colour;
        double left;
        double bottom;
    } glyphs[] = {
        {9, {0, 0, 0}, 125, 230},   // computer screen in layout cell (1,2)
        {11, {1, 0, 1}, 115, 315},  // face mouth in (1,3)
        {14, {1, 0, 1}, 215, 315},  // face mouth in (2,3)
        {17, {0, 0, 0}, 325, 230},  // computer screen in (3,2)
    };
    for (const auto& g : glyphs) {
        EXPECT_EQ(polygons[g.first].colour, g.colour) << "polygon " << g.first;
        EXPECT_EQ(boundsOf(polygons[g.first]).left, g.left) << "polygon " << g.first;
        EXPECT_EQ(boundsOf(polygons[g.first]).bottom, g.bottom) << "polygon " << g.first;
    }
    EXPECT_EQ(glCallNames().back(), "glFlush");
}

// An unknown style makes no GL call at all, not even the flush.
TEST_F(Drawing, AnUnknownStyleDrawsNoCells) {
    setBoard({{E, E, E}, {E, E, E}, {E, E, E}});
    drawStyle = 9;
    drawBoard();
    EXPECT_TRUE(glCalls().empty());
}

// At 4 pixels wide, neither style draws any polygon.
TEST_F(Drawing, ANarrowWindowDrawsNoBoard) {
    setBoard({{E, E, E}, {E, E, E}, {E, E, E}});
    resizeTo(4, 500);
    drawBoardPictures();
    drawBoardDrawings();
    EXPECT_TRUE(drawnPolygons().empty());
}

}  // namespace
