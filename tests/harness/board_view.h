#pragma once

#include <functional>
#include <string>

#include "checks.h"
#include "game_look.h"
#include "game_pictures.h"
#include "raster.h"
#include "screen_texts.h"

namespace e2e {

enum class Style { Pictures, Drawings };

// The board as a person reads it off the screen, top row first, rows separated
// by '/', e.g. "A../.B./..." for A top left and B in the middle. One character
// per cell:
//   drawings: '.' empty, 'A' red face, 'B' yellow face, '1' yellow computer
//             (PC1), '2' red computer (PC2);
//   pictures: '.' E.bmp, 'X' X.bmp, 'O' O.bmp;
//   '?' for a cell that looks like none of these.
std::string readBoard(const Raster& shot, const Layout& layout, Style style,
                      const GamePictures& pictures);

// The player whose mark the drawings style shows as the character.
Player drawnPlayer(char mark);

int countCells(const std::string& board, char cell);
// The character of board cell (column, row), row 0 at the bottom.
char cellAt(const std::string& board, int column, int row);

// Whether the cell character fills a row, a column or a diagonal.
bool hasLine(const std::string& board, char cell);

// A line of either computer, or nine computer marks.
bool computersGameOver(const std::string& board);

// The board as read off the screen is the expected one.
RasterMatcher boardShows(const Layout& layout, Style style, const GamePictures& pictures,
                         const std::string& expected);
// The board as read off the screen satisfies the predicate, which `wanted` describes.
RasterMatcher boardWhere(const Layout& layout, Style style, const GamePictures& pictures,
                         const std::string& wanted,
                         std::function<bool(const std::string&)> predicate);

}  // namespace e2e
