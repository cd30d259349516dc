/*
 * Tests how the main menu and the exit screen are drawn, by checking the recorded GL calls:
 * polygons, texts, colours and call order. Each test draws into the fixture's 500x500 window, or
 * into one it resizes to. Both screens first lay a 5x5 backdrop of dark-blue cells, which one
 * helper checks. Drawing the exit screen ends the process, so that check runs in a death-test
 * child. The child's pause handler reports on stderr what was drawn, and the parent matches that
 * report.
 */
#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "game_state.h"
#include "pause.h"
#include "screens.h"
#include "shell_fixture.h"
#include "textures.h"

namespace {

using Screens = ShellFixture;

const GlColour WHITE{1, 1, 1}, DARK_BLUE{0.0, 0.0, 0.5};

// Checks that the first 25 polygons tile the window column by column. With w = h = 100, cell 7 is
// column 1 and row 2, so it spans x 100..200 and y 200..300.
void expectFullWindowOfCells(const std::vector<DrawnPolygon>& polygons, int w, int h) {
    EXPECT_GE(polygons.size(), 25u);
    // The min keeps the loop inside a shorter list, whose size failure is already reported.
    for (int i = 0; i < std::min(25, static_cast<int>(polygons.size())); ++i) {
        const double x = (i / 5) * w, y = (i % 5) * h;
        EXPECT_EQ(boundsOf(polygons[i]), (Bounds{x, y, x + w, y + h})) << "cell " << i;
        EXPECT_EQ(polygons[i].colour, DARK_BLUE) << "cell " << i;
    }
}

TEST_F(Screens, MainMenuListsTheChoicesInWhite) {
    gameMode = MODE_TWO_PLAYERS;
    drawMainMenu();
    // Drawing the main menu clears any mode that was chosen before.
    EXPECT_EQ(gameMode, MODE_NONE);
    EXPECT_EQ(glCallNames().front(), "glClear");
    EXPECT_EQ(glCallNames().back(), "glutSwapBuffers");
    EXPECT_EQ(countGlCalls("glColor3f"), 2) << "one colour for the cells, one for the text";
    // Cells are 100 wide because the fixture's window is 500 wide and the grid has five columns.
    expectFullWindowOfCells(drawnPolygons(), 100, 100);

    const struct {
        double x, y;
        const char* text;
    } lines[] = {
        {140, 450, "Vida do Lumo"},
        {100, 400, "  Escolha : "},
        {100, 360, "   1    - Jogador X Jogador"},
        {100, 320, "   2    - Jogador X Computador "},
        {100, 280, "   3    - Computador X Computador "},
        {100, 220, "   S \t- sair do jogo "},
        {100, 180, "   N \t- novo jogo "},
        {100, 140, "   M \t- menu principal"},
        {100, 100, "  Botao esquerdo do rato -  jogar "},
        {100, 60, "  Botao direito do rato  -  menu auxiliar "},
    };
    const auto texts = drawnTexts();
    // ASSERT rather than EXPECT, so that a different count never makes the loop index past the
    // lines array.
    ASSERT_EQ(texts.size(), std::size(lines));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(lines[i].text);
        EXPECT_EQ(texts[i].at, (Point{lines[i].x, lines[i].y}));
        EXPECT_EQ(texts[i].text, lines[i].text);
        // Only the title line uses Times 24; every other line uses Helvetica 18.
        EXPECT_EQ(texts[i].font, i == 0 ? times24() : helvetica18());
        EXPECT_EQ(texts[i].colour, WHITE);
    }
}

// In both cases the expected square runs from 7/10 to 9/10 of each side, truncated. For example,
// 505 gives 353.5 cut to 353 and 454.5 cut to 454, and 495 gives 346 and 445.
TEST_F(Screens, MainMenuPictureIsTheEmptyCellInTheTopRightCell) {
    const struct {
        int width, height;
        Bounds square;
    } cases[] = {
        {500, 500, {350, 350, 450, 450}},
        // 353.5 and 346.5 are cut, not rounded.
        {505, 495, {353, 346, 454, 445}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        resizeTo(c.width, c.height);
        drawMainMenu();
        const auto polygons = drawnPolygons();
        // The 25 backdrop cells come first and the picture comes last.
        EXPECT_EQ(polygons.size(), 26u);
        // With another count, back() would not be the picture, so the remaining checks are
        // skipped.
        if (polygons.size() != 26u) {
            continue;
        }
        const DrawnPolygon& picture = polygons.back();
        EXPECT_EQ(boundsOf(picture), c.square);
        // The first vertex is the bottom-left corner, which pairs it with the texture coordinate
        // (0, 0).
        EXPECT_EQ(picture.vertices.front(), (Point{c.square.left, c.square.bottom}));
        EXPECT_EQ(picture.texCoords, (std::vector<Point>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
        EXPECT_TRUE(picture.textured);
        EXPECT_EQ(picture.texture, TEXTURE_EMPTY);
        EXPECT_EQ(picture.envMode, GL_MODULATE);
        EXPECT_EQ(picture.colour, WHITE) << "white leaves the picture's own colours";
        const auto names = glCallNames();
        // After the picture, texturing is turned off and the frame is flushed and shown.
        EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
                  (std::vector<std::string>{"glDisable", "glFlush", "glutSwapBuffers"}));
    }
}

// The exit screen ends the process; each check runs in a child that tells
// what it saw on its standard error before the exit.
void showExitScreenAndReport() {
    // The handler runs in place of the pause and reports the pause length, the count of texts and
    // swaps, the last GL call, each text with its font, and the verdict on the cells.
    setPauseHandler([](unsigned ms) {
        const auto texts = drawnTexts();
        std::fprintf(stderr, "pause %u after %zu texts, %d swaps, last call %s\n", ms, texts.size(),
                     countGlCalls("glutSwapBuffers"), glCallNames().back().c_str());
        for (const DrawnText& t : texts) {
            std::fprintf(stderr, "text (%g, %g) %s [%s]\n", t.at.x, t.at.y,
                         t.font == GLUT_BITMAP_TIMES_ROMAN_24 ? "times" : "helvetica",
                         t.text.c_str());
        }
        expectFullWindowOfCells(drawnPolygons(), 100, 100);
        // HasFailure sees any expectation that expectFullWindowOfCells failed in this child.
        std::fprintf(stderr, "cells %s\n", ::testing::Test::HasFailure() ? "wrong" : "right");
    });
    drawExitScreen();
}

// The pattern is a regex: parentheses and brackets are escaped. Each "[^ ].*" fixes only the count
// of leading spaces and accepts any text after them.
TEST_F(Screens, ExitScreenShowsTheCreditsForTenSecondsThenEndsWithStatusZero) {
    EXPECT_EXIT(showExitScreenAndReport(), ::testing::ExitedWithCode(0),
                "pause 10000 after 9 texts, 1 swaps, last call glutSwapBuffers\n"
                "text \\(110, 420\\) times \\[     Projecto - Vida do Lumo\\]\n"
                "text \\(100, 380\\) times \\[    [^ ].*\\]\n"
                "text \\(120, 340\\) times \\[        [^ ].* \\]\n"
                "text \\(80, 300\\) times \\[ [^ ].*\\]\n"
                "text \\(120, 240\\) times \\[ [^ ].*\\]\n"
                "text \\(130, 160\\) times \\[        Realizado por:           \\]\n"
                "text \\(80, 120\\) times \\[   [^ ].*\\]\n"
                "text \\(90, 80\\) times \\[   [^ ].*\\]\n"
                "text \\(200, 40\\) helvetica \\[Aguarde...esta a encerrar!\\]\n"
                "cells right\n");
}

}  // namespace
