/*
 * Checks the polygons of the face and computer glyphs: exact vertices for several window sizes,
 * one flush per piece, each piece's colour, and no GL call for a cell outside the 1-based range
 * 1..3. The expected vertices are fixed pixel offsets from the cell's left, bottom and top edges,
 * not fractions of the cell.
 */
#include "glyphs.h"
#include "case_name.h"
#include "shell_fixture.h"

namespace {

using Glyphs = ShellFixture;

using Outline = std::vector<Point>;

// col and row are 1-based layout cells, with row counted from the bottom; pieces lists each
// polygon's outline in drawing order.
struct GlyphCase {
    const char* name;
    int width, height;
    void (*draw)(int col, int row);
    int col, row;
    std::vector<Outline> pieces;
};

const GlColour MAGENTA{1, 0, 1}, GREEN{0, 1, 0}, BLACK{0, 0, 0};

// For the computer in (3,3) at 500x500 the cell spans 300..400, so the screen runs from x = 300 +
// 25 to 300 + 75 and from y = 300 + 30 to 400 − 35. At 300x300 a cell is only 60 pixels, so the
// same offsets give a right edge of 135 beyond the cell's 120, and a top of 120 − 35 = 85 below
// the bottom of 60 + 30 = 90.
const GlyphCase CASES[] = {
    {"face in (1,1) of 500x500",
     500,
     500,
     drawFaceGlyph,
     1,
     1,
     {{{125, 115}, {115, 120}, {125, 125}, {175, 125}, {185, 120}, {175, 115}},
      {{120, 160}, {120, 175}, {135, 175}, {135, 160}},
      {{180, 160}, {180, 175}, {165, 175}, {165, 160}}}},
    {"computer in (3,3) of 500x500",
     500,
     500,
     drawComputerGlyph,
     3,
     3,
     {{{325, 330}, {325, 365}, {375, 365}, {375, 330}},
      {{315, 315}, {325, 325}, {375, 325}, {385, 315}}}},
    {"computer in (1,1) of 800x600",
     800,
     600,
     drawComputerGlyph,
     1,
     1,
     {{{185, 150}, {185, 205}, {235, 205}, {235, 150}},
      {{175, 135}, {185, 145}, {295, 145}, {305, 135}}}},
    {"face in (1,1) of 800x600",
     800,
     600,
     drawFaceGlyph,
     1,
     1,
     {{{185, 135}, {175, 140}, {185, 145}, {295, 145}, {305, 140}, {295, 135}},
      {{180, 180}, {180, 195}, {195, 195}, {195, 180}},
      {{300, 180}, {300, 195}, {285, 195}, {285, 180}}}},
    {"computer in (1,1) of 300x300",
     300,
     300,
     drawComputerGlyph,
     1,
     1,
     {{{85, 90}, {85, 85}, {135, 85}, {135, 90}}, {{75, 75}, {85, 85}, {95, 85}, {105, 75}}}},
    {"face in (1,1) of 300x300",
     300,
     300,
     drawFaceGlyph,
     1,
     1,
     {{{85, 75}, {75, 80}, {85, 85}, {95, 85}, {105, 80}, {95, 75}},
      {{80, 120}, {80, 135}, {95, 135}, {95, 120}},
      {{100, 120}, {100, 135}, {85, 135}, {85, 120}}}},
};

class GlyphIn : public Glyphs, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(GlyphIn, VerticesAreFixedPixelOffsetsFromTheCellEdges) {
    const GlyphCase& c = GetParam();
    resizeTo(c.width, c.height);
    c.draw(c.col, c.row);
    const auto polygons = drawnPolygons();
    ASSERT_EQ(polygons.size(), c.pieces.size());
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        EXPECT_EQ(polygons[i].vertices, c.pieces[i]) << "piece " << i;
    }
    // Every piece is flushed on its own.
    EXPECT_EQ(countGlCalls("glFlush"), static_cast<int>(c.pieces.size()));
    EXPECT_EQ(glCallNames().back(), "glFlush");
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphIn, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return caseName(info.param.name); });

// A face is a magenta mouth and then two green eyes; a computer is a black screen and a black
// base.
TEST_F(Glyphs, PiecesHaveTheirOwnColours) {
    drawFaceGlyph(2, 2);
    drawComputerGlyph(2, 2);
    const auto polygons = drawnPolygons();
    ASSERT_EQ(polygons.size(), 5u);
    const GlColour expected[] = {MAGENTA, GREEN, GREEN, BLACK, BLACK};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(polygons[i].colour, expected[i]) << "piece " << i;
    }
}

// A zero, a 4 or a negative index in either coordinate makes both glyph routines return before any
// GL call.
TEST_F(Glyphs, CellsOffTheBoardMakeNoCallAtAll) {
    const int outside[][2] = {{0, 1}, {4, 2}, {1, 0}, {2, 4}, {-1, 2}, {0, 0}};
    for (const auto& cell : outside) {
        drawFaceGlyph(cell[0], cell[1]);
        drawComputerGlyph(cell[0], cell[1]);
        EXPECT_TRUE(glCalls().empty()) << "(" << cell[0] << "," << cell[1] << ")";
    }
}

}  // namespace
