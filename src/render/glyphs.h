#pragma once

// The figures of the drawings style, drawn into layout cell (col, row) of the
// board (1..3 each; any other cell draws nothing). A face marks a person, a
// computer marks the computer.
void drawFaceGlyph(int col, int row);
void drawComputerGlyph(int col, int row);
