/*
 * Checks what the top panel, bottom panel and win banner draw, through the polygons and texts the
 * fixture records from GL calls. In the default 500 by 500 window a cell is 100 by 100. The top
 * panel lies in the top row of cells and the bottom panel in the bottom row, each across the three
 * middle columns, with a 10-pixel bar along its top and bottom edges. Texts are checked in drawing
 * order for place, string, font and colour. Resized windows show which sizes scale with the cell
 * and which stay fixed. Each panel is expected to end with glFlush.
 */
#include "panels.h"

#include <algorithm>
#include <string>

#include "board.h"
#include "game_state.h"
#include "shell_fixture.h"

namespace {

using Panels = ShellFixture;

// Colours are compared exactly, so these must be the very floats the drawing code uses.
const GlColour TEAL{0.37f, 0.61f, 0.62f}, DARK_BLUE{0.0, 0.0, 0.5}, GOLD{1.0, 0.8f, 0.0},
    BLACK{0, 0, 0};

struct ExpectedText {
    Point at;
    const char* text;
    const void* font;
};

// Compares up to the shorter list, so a wrong count still reports which lines differ. Every text
// must share one colour.
void expectTexts(const std::vector<ExpectedText>& expected, const GlColour& colour,
                 const std::string& context) {
    const auto texts = drawnTexts();
    EXPECT_EQ(texts.size(), expected.size()) << context;
    for (std::size_t i = 0; i < std::min(texts.size(), expected.size()); ++i) {
        EXPECT_EQ(texts[i].at, expected[i].at) << context << ", line " << i;
        EXPECT_EQ(texts[i].text, expected[i].text) << context << ", line " << i;
        EXPECT_EQ(texts[i].font, expected[i].font) << context << ", line " << i;
        EXPECT_EQ(texts[i].colour, colour) << context << ", line " << i;
    }
}

TEST_F(Panels, TopPanelIsThreeTealCellsBetweenTwoBars) {
    drawTopPanel();
    const auto polygons = drawnPolygons();
    ASSERT_EQ(polygons.size(), 5u);
    // The three cells span columns 1 to 3 (x 100 to 400) in the top row (y 400 to 500).
    const Bounds cells[] = {{100, 400, 200, 500}, {200, 400, 300, 500}, {300, 400, 400, 500}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boundsOf(polygons[i]), cells[i]) << "cell " << i;
        EXPECT_EQ(polygons[i].colour, TEAL) << "cell " << i;
    }
    EXPECT_EQ(boundsOf(polygons[3]), (Bounds{100, 400, 400, 410}));
    EXPECT_EQ(boundsOf(polygons[4]), (Bounds{100, 490, 400, 500}));
    EXPECT_EQ(polygons[3].colour, DARK_BLUE);
    EXPECT_EQ(polygons[4].colour, DARK_BLUE);
    EXPECT_EQ(glCallNames().back(), "glFlush");
}

// Names of one letter start at x 280 and the PC names at 260. Player 0 gets only the title.
TEST_F(Panels, TopPanelNamesThePlayerToMove) {
    const struct {
        int player;
        std::vector<ExpectedText> texts;
    } cases[] = {
        {MARK_A, {{{100, 450}, " VIDA DO LUMO ", times24()}, {{280, 425}, "Jogador A", times24()}}},
        {MARK_B, {{{100, 450}, " VIDA DO LUMO ", times24()}, {{280, 425}, "Jogador B", times24()}}},
        {MARK_PC1,
         {{{100, 450}, " VIDA DO LUMO ", times24()}, {{260, 425}, "Jogador PC1", times24()}}},
        {MARK_PC2,
         {{{100, 450}, " VIDA DO LUMO ", times24()}, {{260, 425}, "Jogador PC2", times24()}}},
        {0, {{{100, 450}, " VIDA DO LUMO ", times24()}}},
    };
    for (const auto& c : cases) {
        clearGlCalls();
        currentPlayer = c.player;
        drawTopPanel();
        expectTexts(c.texts, GOLD, "player " + std::to_string(c.player));
    }
}

// At H = 101 the y values stay whole, 404 + 50 = 454 and 404 + 25 = 429, while x is 2.6 * 101 =
// 262.6.
TEST_F(Panels, TopPanelTextsUseWholeDivisionsOfTheCellHeight) {
    resizeTo(505, 505);  // W = H = 101
    currentPlayer = MARK_PC1;
    drawTopPanel();
    expectTexts({{{101, 454}, " VIDA DO LUMO ", times24()},
                 {{static_cast<float>(2.6 * 101), 429}, "Jogador PC1", times24()}},
                GOLD, "H = 101");
}

// The mode line at (130,70) appears only for a mode with a game. The two hint lines are drawn in
// every mode.
TEST_F(Panels, BottomPanelShowsTheModeAndTheMenuHint) {
    const struct {
        int mode;
        const char* line;
    } cases[] = {
        {MODE_TWO_PLAYERS, "VIDA : Jogador X Jogador  "},
        {MODE_VS_COMPUTER, " Jogador X Computador "},
        {MODE_COMPUTERS, " Computador X Computador "},
        {MODE_NONE, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        clearGlCalls();
        gameMode = c.mode;
        drawBottomPanel();
        std::vector<ExpectedText> expected;
        if (c.line) {
            expected.push_back({{130, 70}, c.line, helvetica18()});
        }
        expected.push_back({{120, 40}, " Clique no botao direito do rato :", helvetica18()});
        expected.push_back({{170, 20}, " - menu auxiliar - ", helvetica18()});
        expectTexts(expected, GOLD, "mode " + std::to_string(c.mode));

        const auto polygons = drawnPolygons();
        EXPECT_EQ(polygons.size(), 5u);
        // Indexing is guarded so that a wrong polygon count fails once, not out of range.
        if (polygons.size() == 5u) {
            EXPECT_EQ(boundsOf(polygons[0]), (Bounds{100, 0, 200, 100}));
            EXPECT_EQ(boundsOf(polygons[2]), (Bounds{300, 0, 400, 100}));
            EXPECT_EQ(boundsOf(polygons[3]), (Bounds{100, 90, 400, 100}));
            EXPECT_EQ(boundsOf(polygons[4]), (Bounds{100, 0, 400, 10}));
        }
        // The board's pictures are tinted by the colour this panel leaves.
        const GlCall* lastColour = nullptr;
        // Keeps the last glColor3f call, the colour left in force after the panel.
        for (const GlCall& call : glCalls()) {
            if (call.name == "glColor3f") {
                lastColour = &call;
            }
        }
        EXPECT_NE(lastColour, nullptr);
        if (lastColour != nullptr) {
            EXPECT_EQ((GlColour{lastColour->args[0], lastColour->args[1], lastColour->args[2]}),
                      GOLD);
        }
        EXPECT_EQ(glCallNames().back(), "glFlush");
    }
}

// At 800 by 600 a cell is 160 by 120, yet both bars stay 10 pixels tall (y 110 to 120 and 0 to
// 10).
TEST_F(Panels, BarsKeepTheirTenPixelsInABiggerWindow) {
    resizeTo(800, 600);
    drawBottomPanel();
    const auto polygons = drawnPolygons();
    ASSERT_EQ(polygons.size(), 5u);
    EXPECT_EQ(boundsOf(polygons[1]), (Bounds{320, 0, 480, 120}));
    EXPECT_EQ(boundsOf(polygons[3]), (Bounds{160, 110, 640, 120}));
    EXPECT_EQ(boundsOf(polygons[4]), (Bounds{160, 0, 640, 10}));
}

// Each winner's two lines are drawn in black at fixed places. With player 0 no text is drawn.
TEST_F(Panels, BannerNamesTheWinnerInBlack) {
    const struct {
        int player;
        const char* line;
    } cases[] = {
        {MARK_A, " O jogador   A "},
        {MARK_B, " O jogador  B "},
        {MARK_PC1, "O jogador PC1\t  "},
        {MARK_PC2, "O jogador PC2 "},
    };
    for (const auto& c : cases) {
        clearGlCalls();
        currentPlayer = c.player;
        drawWinBanner();
        expectTexts({{{180, 350}, c.line, times24()}, {{150, 250}, "GANHOU O VIDA!!", times24()}},
                    BLACK, c.line);
        EXPECT_EQ(glCallNames().back(), "glFlush");
    }
    clearGlCalls();
    currentPlayer = 0;
    drawWinBanner();
    EXPECT_TRUE(drawnTexts().empty());
}

}  // namespace
