#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "board_view.h"
#include "game_session.h"

namespace e2e {

// The game's board as its window shows it, read in the style.
RasterMatcher boardShows(const GameSession& game, Style style, const std::string& board);

// Clicks a board cell and waits until the board reads as expected. The turn
// passes only when the game draws a mark, so moves are made one at a time.
::testing::AssertionResult clickAndSee(GameSession& game, int column, int row, Style style,
                                       const std::string& board);

// Plays by keys alone, as a person without a mouse does: arrows take the
// cursor from its cell to another, one press a cell, and Enter places the
// mark there. The cursor starts hidden; the first arrow only shows it, on the
// centre.
class KeyboardPlayer {
public:
    explicit KeyboardPlayer(GameSession& game) : game_(game) {}
    void moveTo(int column, int row);
    // Moves to the cell and presses Enter.
    void playAt(int column, int row);
    int column() const { return column_; }
    int row() const { return row_; }

private:
    void tap(unsigned long keysym);

    GameSession& game_;
    bool shown_ = false;
    int column_ = 1;
    int row_ = 1;
};

// From an empty board of two players: A takes the left column by keys alone
// while B plays elsewhere, the cursor's frame on each cell as it is played,
// to A's banner.
::testing::AssertionResult playsTwoPlayerGameToAWinByKeys(GameSession& game, Style style);

// From an empty board against the computer, in the pictures style: the person
// plays the first free cell by keys alone, and the computer answers, until a
// line or a full board; then the winner's banner, or none.
::testing::AssertionResult playsAgainstComputerToTheEndByKeys(GameSession& game);

// Each proves by play, from an empty board, which game is running.
::testing::AssertionResult playsTwoPlayerGame(GameSession& game, Style style);
::testing::AssertionResult playsAgainstComputer(GameSession& game, Style style);
::testing::AssertionResult playsByItself(GameSession& game, Style style);

// Two people from an empty board: the first takes the left column while the
// second plays the centre and a corner, and the banner comes up.
::testing::AssertionResult playsToAWinOfTheFirst(GameSession& game, Style style);

// Against the computer, in the drawings style: clicks the cell and waits for
// the person's mark there and the computer's answer, one mark of each side
// more than `before` and nothing else changed; `after` is the board then.
::testing::AssertionResult moveAndAwaitAnswer(GameSession& game, int column, int row,
                                              const std::string& before, std::string& after);
// The board's first empty cell, bottom row first, left to right.
std::optional<std::pair<int, int>> firstEmptyCell(const std::string& board);

// From the main menu of a game given no E.bmp: its square there plain, and a
// game of two whose empty cells are plain while a mark shows its picture.
::testing::AssertionResult playsWithoutTheEmptyCellPicture(GameSession& game);

// From the main menu: computer against computer in the drawings style, watched
// to a line or a full board. The two take turns from PC1, each mark after its
// pauses, only the last mover may hold a line, the banner names it, and the
// finished game then stays as it is. Checks with gtest's assertions: call it
// inside ASSERT_NO_FATAL_FAILURE.
void watchComputersPlayToTheEnd(GameSession& game);

}  // namespace e2e
