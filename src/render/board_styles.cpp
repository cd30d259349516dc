#include "board_styles.h"

#include <GL/gl.h>

#include "board.h"
#include "colours.h"
#include "game_state.h"
#include "glyphs.h"
#include "layout.h"
#include "primitives.h"
#include "textures.h"

namespace {

// How each cell code looks. The picture and the colour tell the sides apart
// (A and PC2 against B and PC1); the glyph tells a person from the computer.
struct CellLook {
    int code;
    unsigned texture;
    Colour colour;
    void (*glyph)(int col, int row);
};

constexpr Colour PALE_CYAN{0.9f, 1.0f, 1.0f};
constexpr Colour RED{1.0f, 0.0f, 0.0f};
constexpr Colour YELLOW{1.0f, 1.0f, 0.0f};

const CellLook CELL_LOOKS[] = {
    {EMPTY_CELL, TEXTURE_EMPTY, PALE_CYAN, nullptr},
    {MARK_A, TEXTURE_X, RED, drawFaceGlyph},
    {MARK_B, TEXTURE_O, YELLOW, drawFaceGlyph},
    {MARK_PC1, TEXTURE_O, YELLOW, drawComputerGlyph},
    {MARK_PC2, TEXTURE_X, RED, drawComputerGlyph},
};

// A code outside the table has no look: its cell keeps whatever texture or
// colour was current.
const CellLook* lookOf(int code) {
    for (const CellLook& look : CELL_LOOKS) {
        if (look.code == code) {
            return &look;
        }
    }
    return nullptr;
}

// Walks the board's layout cells column by column, bottom to top.
template <typename Visit>
void forEachBoardCell(Visit visit) {
    for (int x = cellWidth; x < 4 * cellWidth; x += cellWidth) {
        for (int y = cellHeight; y < 4 * cellHeight; y += cellHeight) {
            visit(x, y, lookOf(board[x / cellWidth - 1][y / cellHeight - 1]));
        }
    }
}

}  // namespace

void drawBoard() {
    if (drawStyle == STYLE_PICTURES) {
        drawBoardPictures();
    } else if (drawStyle == STYLE_DRAWINGS) {
        drawBoardDrawings();
    }
}

void drawBoardPictures() {
    beginPictures();
    forEachBoardCell([](int x, int y, const CellLook* look) {
        if (look) {
            glBindTexture(GL_TEXTURE_2D, look->texture);
        }
        drawPictureQuad(x, y);
    });
    endPictures();
}

void drawBoardDrawings() {
    forEachBoardCell([](int x, int y, const CellLook* look) {
        if (look) {
            setColour(look->colour);
        }
        drawCellQuad(x, y);
    });
    // The glyphs go over all nine fills, never under a neighbour's.
    forEachBoardCell([](int x, int y, const CellLook* look) {
        if (look && look->glyph) {
            look->glyph(x / cellWidth, y / cellHeight);
        }
    });
    glFlush();
}
