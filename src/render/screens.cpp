#include "screens.h"

#include <GL/glut.h>

#include <cstddef>

#include "colours.h"
#include "game_names.h"
#include "game_state.h"
#include "layout.h"
#include "pause.h"
#include "primitives.h"
#include "system_exit.h"
#include "textures.h"

namespace {

constexpr unsigned FAREWELL_MS = 10000;

// A line of the main menu; the three games' lines go on with a mode's name
// and the spaces after it.
struct MenuLine {
    CellText start;
    int mode = MODE_NONE;
    const char* after = "";
};

const MenuLine MAIN_MENU_LINES[] = {
    {{1.4, 4.5, GLUT_BITMAP_TIMES_ROMAN_24, "Vida do Lumo"}},
    {{1.0, 4.0, GLUT_BITMAP_HELVETICA_18, "  Escolha : "}},
    {{1.0, 3.6, GLUT_BITMAP_HELVETICA_18, "   1    - "}, MODE_TWO_PLAYERS, ""},
    {{1.0, 3.2, GLUT_BITMAP_HELVETICA_18, "   2    - "}, MODE_VS_COMPUTER, " "},
    {{1.0, 2.8, GLUT_BITMAP_HELVETICA_18, "   3    - "}, MODE_COMPUTERS, " "},
    {{1.0, 2.2, GLUT_BITMAP_HELVETICA_18, "   S \t- sair do jogo "}},
    {{1.0, 1.8, GLUT_BITMAP_HELVETICA_18, "   N \t- novo jogo "}},
    {{1.0, 1.4, GLUT_BITMAP_HELVETICA_18, "   M \t- menu principal"}},
    {{1.0, 1.0, GLUT_BITMAP_HELVETICA_18, "  Botao esquerdo do rato -  jogar "}},
    {{1.0, 0.6, GLUT_BITMAP_HELVETICA_18, "  Botao direito do rato  -  menu auxiliar "}},
};

const CellText EXIT_LINES[] = {
    {1.1, 4.2, GLUT_BITMAP_TIMES_ROMAN_24, "     Projecto - Vida do Lumo"},
    {1.0, 3.8, GLUT_BITMAP_TIMES_ROMAN_24, "    Computacao Grafica"},
    {1.2, 3.4, GLUT_BITMAP_TIMES_ROMAN_24, "        2.o Ano, Licenciatura "},
    {0.8, 3.0, GLUT_BITMAP_TIMES_ROMAN_24, " Dep. de Jogos, Oficina do Lumo"},
    {1.2, 2.4, GLUT_BITMAP_TIMES_ROMAN_24, " Lisboa, Dezembro de 2026"},
    {1.3, 1.6, GLUT_BITMAP_TIMES_ROMAN_24, "        Realizado por:           "},
    {0.8, 1.2, GLUT_BITMAP_TIMES_ROMAN_24, "   A equipa do Vida do Lumo"},
    {0.9, 0.8, GLUT_BITMAP_TIMES_ROMAN_24, "   com todos os que jogaram"},
    {2.0, 0.4, GLUT_BITMAP_HELVETICA_18, "Aguarde...esta a encerrar!"},
};

// Both screens start from a clean window painted cell by cell in dark blue.
void fillWholeWindow() {
    glClear(GL_COLOR_BUFFER_BIT);
    setColour(BACKGROUND);
    for (int x = 0; x < 5 * cellWidth; x += cellWidth) {
        for (int y = 0; y < 5 * cellHeight; y += cellHeight) {
            drawCellQuad(x, y);
        }
    }
}

void drawLine(const CellText& line) {
    drawCellText(line);
}

void drawLine(const MenuLine& line) {
    drawCellText(line.start);
    if (line.mode != MODE_NONE) {
        drawMoreText(line.start.font, modeName(line.mode));
        drawMoreText(line.start.font, line.after);
    }
}

template <typename Line, std::size_t N>
void drawScreenText(const Line (&lines)[N]) {
    setColour(SCREEN_TEXT);
    for (const Line& line : lines) {
        drawLine(line);
    }
}

}  // namespace

void drawMainMenu() {
    gameMode = MODE_NONE;
    fillWholeWindow();
    drawScreenText(MAIN_MENU_LINES);

    // White is current, so the picture shows its own colours. The corner is
    // truncated, not rounded.
    beginPictures();
    const int px = static_cast<int>(3.5 * cellWidth);
    const int py = static_cast<int>(3.5 * cellHeight);
    glBindTexture(GL_TEXTURE_2D, TEXTURE_EMPTY);
    drawPictureQuad(px, py);
    endPictures();
    glutSwapBuffers();
}

void drawExitScreen() {
    gameMode = MODE_NONE;
    fillWholeWindow();
    drawScreenText(EXIT_LINES);
    glFlush();
    glutSwapBuffers();
    // Nothing is redrawn and no input is taken while the farewell shows.
    pauseMs(FAREWELL_MS);
    systemExit(0);
}
