/*
 * Drives a GameSession and waits for the board to show an expected state, returning an
 * AssertionResult so a caller can stop at the first failure. A board reads as nine cells in three
 * groups split by '/', with '.' for an empty cell. Which letters the two sides show depends on the
 * style, through personMarks and computerMarks.
 */
#include "game_probes.h"

namespace e2e {
namespace {

// How the two sides' marks read in each style: the first mover's, then the other's.
struct Marks {
    char first;
    char second;
};

Marks personMarks(Style style) {
    // In the Pictures style the first person shows X; otherwise the sides read A and B.
    return style == Style::Pictures ? Marks{'X', 'O'} : Marks{'A', 'B'};
}

Marks computerMarks(Style style) {
    // In the Pictures style the computer that moves first shows O.
    return style == Style::Pictures ? Marks{'O', 'X'} : Marks{'1', '2'};
}

}  // namespace

::testing::AssertionResult clickAndSee(GameSession& game, int column, int row, Style style,
                                       const std::string& board) {
    game.clickCell(column, row);
    return game.waitFor(boardShows(game.layout(), style, game.pictures(), board));
}

::testing::AssertionResult playsTwoPlayerGame(GameSession& game, Style style) {
    const Marks m = personMarks(style);
    // The if-initialiser returns the first failed wait at once. The expected strings put the
    // centre click in the middle group and the click at (0,0) first in the last group.
    if (auto r = clickAndSee(game, 1, 1, style, std::string(".../.") + m.first + "./..."); !r) {
        return r;
    }
    return clickAndSee(game, 0, 0, style, std::string(".../.") + m.first + "./" + m.second + "..");
}

::testing::AssertionResult playsAgainstComputer(GameSession& game, Style style) {
    const char person = personMarks(style).first;
    const char computer = computerMarks(style).first;
    game.clickCell(1, 1);
    return game.waitFor(
        boardWhere(game.layout(), style, game.pictures(),
                   std::string("the centre ") + person + " and one " + computer + " elsewhere",
                   [=](const std::string& board) {
                       // One person mark in the centre, exactly one computer mark and seven empty
                       // cells: the computer answered once and no more.
                       return cellAt(board, 1, 1) == person && countCells(board, person) == 1 &&
                              countCells(board, computer) == 1 && countCells(board, '.') == 7;
                   }));
}

::testing::AssertionResult playsByItself(GameSession& game, Style style) {
    const Marks m = computerMarks(style);
    return game.waitFor(boardWhere(
        game.layout(), style, game.pictures(),
        std::string("marks of both sides, ") + m.first + " and " + m.second + ", with no input",
        [=](const std::string& board) {
            // At least one mark of each side; the wait does not care how many moves are made
            // beyond that.
            return countCells(board, m.first) >= 1 && countCells(board, m.second) >= 1;
        }));
}

}  // namespace e2e
