#pragma once

// The window is laid out as 5 x 5 equal cells; everything drawn is placed in
// multiples of the cell size, in window pixels with the origin at the bottom
// left.
extern int cellWidth;
extern int cellHeight;

struct Colour {
    float r;
    float g;
    float b;
};

constexpr Colour BACKGROUND{0.0f, 0.0f, 0.5f};  // also grid bars, panel bars, screen cells
constexpr Colour PANEL_CELL{0.37f, 0.61f, 0.62f};
constexpr Colour PANEL_TEXT{1.0f, 0.8f, 0.0f};
constexpr Colour SCREEN_TEXT{1.0f, 1.0f, 1.0f};
constexpr Colour BANNER_TEXT{0.0f, 0.0f, 0.0f};

void setColour(const Colour& colour);

void drawCellQuad(int x, int y);

// One line of bitmap text starting at (x, y) on its baseline, in the colour
// current at that moment.
void drawText(float x, float y, void* font, const char* text);

// A line of text placed in cell units: x = xCells * cellWidth, y likewise.
struct CellText {
    double xCells;
    double yCells;
    void* font;
    const char* text;
};

void drawCellText(const CellText& line);

// The picture quads of the board and the main menu: one cell, the whole
// picture stretched over it, modulated by the current colour.
void beginPictures();
void drawPictureQuad(int x, int y);  // with the texture already bound
void endPictures();
