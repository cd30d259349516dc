#pragma once

// The nine board cells in the style chosen by drawStyle.
void drawBoard();
void drawBoardPictures();
void drawBoardDrawings();
