#include "panels.h"

#include <GL/glut.h>

#include "board.h"
#include "colours.h"
#include "game_names.h"
#include "game_state.h"
#include "layout.h"
#include "primitives.h"

namespace {

// Where the top panel names the player to move; the longer computer names
// start further left.
struct NamePlace {
    int code;
    double xCells;
};

constexpr NamePlace NAME_PLACES[] = {
    {MARK_A, 2.8},
    {MARK_B, 2.8},
    {MARK_PC1, 2.6},
    {MARK_PC2, 2.6},
};

const CellText HINT_LINES[] = {
    {1.2, 0.4, GLUT_BITMAP_HELVETICA_18, " Clique no botao direito do rato :"},
    {1.7, 0.2, GLUT_BITMAP_HELVETICA_18, " - menu auxiliar - "},
};

struct WinnerLine {
    int code;
    const char* text;
};

constexpr WinnerLine WINNER_LINES[] = {
    {MARK_A, " O jogador   A "},
    {MARK_B, " O jogador  B "},
    {MARK_PC1, "O jogador PC1\t  "},
    {MARK_PC2, "O jogador PC2 "},
};

// The spaces that place each mode's name on the bottom panel; the first
// mode's line carries the game's name before it.
struct ModeSpacing {
    int mode;
    const char* before;
    const char* after;
};

constexpr ModeSpacing MODE_SPACINGS[] = {
    {MODE_TWO_PLAYERS, "VIDA : ", "  "},
    {MODE_VS_COMPUTER, " ", " "},
    {MODE_COMPUTERS, " ", " "},
};

constexpr int BAR_HEIGHT = 10;

// Teal cells over layout columns 1..3 of the panel's row.
void fillPanelRow(int bottom) {
    for (int i = 1; i <= 3; ++i) {
        const int x = i * cellWidth;
        for (int y = bottom; y < bottom + cellHeight; y += cellHeight) {
            setColour(PANEL_CELL);
            drawCellQuad(x, y);
        }
    }
}

// A bar across the panel from its edge at y, growing by height (downwards
// when negative).
void drawPanelBar(int y, int height) {
    glBegin(GL_POLYGON);
    glVertex2i(cellWidth, y);
    glVertex2i(4 * cellWidth, y);
    glVertex2i(4 * cellWidth, y + height);
    glVertex2i(cellWidth, y + height);
    glEnd();
}

}  // namespace

void drawTopPanel() {
    fillPanelRow(4 * cellHeight);
    setColour(BACKGROUND);
    drawPanelBar(4 * cellHeight, BAR_HEIGHT);
    drawPanelBar(5 * cellHeight, -BAR_HEIGHT);

    setColour(PANEL_TEXT);
    drawText(static_cast<float>(cellWidth), static_cast<float>(4 * cellHeight + cellHeight / 2),
             GLUT_BITMAP_TIMES_ROMAN_24, " VIDA DO LUMO ");
    for (const NamePlace& place : NAME_PLACES) {
        if (place.code == currentPlayer) {
            drawText(static_cast<float>(place.xCells * cellWidth),
                     static_cast<float>(4 * cellHeight + cellHeight / 4),
                     GLUT_BITMAP_TIMES_ROMAN_24, playerName(place.code));
        }
    }
    glFlush();
}

void drawBottomPanel() {
    fillPanelRow(0);
    setColour(BACKGROUND);
    drawPanelBar(cellHeight, -BAR_HEIGHT);
    drawPanelBar(0, BAR_HEIGHT);

    // The board is drawn next; its pictures take this colour as their tint.
    setColour(PANEL_TEXT);
    for (const ModeSpacing& spacing : MODE_SPACINGS) {
        if (spacing.mode == gameMode) {
            drawCellText({1.3, 0.7, GLUT_BITMAP_HELVETICA_18, spacing.before});
            drawMoreText(GLUT_BITMAP_HELVETICA_18, modeName(gameMode));
            drawMoreText(GLUT_BITMAP_HELVETICA_18, spacing.after);
        }
    }
    for (const CellText& line : HINT_LINES) {
        drawCellText(line);
    }
    glFlush();
}

void drawWinBanner() {
    setColour(BANNER_TEXT);
    for (const WinnerLine& line : WINNER_LINES) {
        if (line.code == currentPlayer) {
            drawCellText({1.8, 3.5, GLUT_BITMAP_TIMES_ROMAN_24, line.text});
            drawCellText({1.5, 2.5, GLUT_BITMAP_TIMES_ROMAN_24, WINNER_WORDS});
        }
    }
    glFlush();
}
