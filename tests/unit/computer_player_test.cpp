/*
 * Tests how the computer picks its move. computerBlockMove scans PATTERNS in table order and marks
 * the first free target whose two held cells belong to the mover's opponent, returning 1, or
 * returns 0 and places nothing. computerMove tries that block first and otherwise draws a random
 * column and then a random row until it lands on a free cell; either way it counts the move,
 * pauses 700 and asks for a redisplay. The fixture starts a game with A and installs a redisplay
 * hook that counts requests and checks that the pause came first. The parameterised suites cross
 * every side pairing with every pattern, every pair of threats that can coexist, and every taken
 * target.
 */
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board.h"
#include "computer_player.h"
#include "game_fixture.h"
#include "game_state.h"
#include "shell_hooks.h"

namespace {

// Indexes the board as board[col][row], the same order at() uses.
struct Cell {
    int col;
    int row;
};

// Two cells the opponent holds and the cell that blocks them, in the order
// the computer must look at them.
struct PatternCase {
    Cell held1;
    Cell held2;
    Cell target;
};

// Twenty-four patterns: three per column (9), three per row (9), then six on the two diagonals,
// one for each free cell of a line. Table order is the search order that TwoThreats expects
// computerBlockMove to follow.
const PatternCase PATTERNS[] = {
    {{0, 0}, {0, 2}, {0, 1}}, {{0, 0}, {0, 1}, {0, 2}}, {{0, 1}, {0, 2}, {0, 0}},
    {{1, 0}, {1, 2}, {1, 1}}, {{1, 0}, {1, 1}, {1, 2}}, {{1, 1}, {1, 2}, {1, 0}},
    {{2, 0}, {2, 2}, {2, 1}}, {{2, 0}, {2, 1}, {2, 2}}, {{2, 1}, {2, 2}, {2, 0}},
    {{0, 0}, {2, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 0}}, {{1, 0}, {2, 0}, {0, 0}},
    {{0, 1}, {2, 1}, {1, 1}}, {{0, 1}, {1, 1}, {2, 1}}, {{1, 1}, {2, 1}, {0, 1}},
    {{0, 2}, {2, 2}, {1, 2}}, {{0, 2}, {1, 2}, {2, 2}}, {{1, 2}, {2, 2}, {0, 2}},
    {{0, 0}, {2, 2}, {1, 1}}, {{0, 2}, {2, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}},
    {{1, 1}, {2, 2}, {0, 0}}, {{0, 2}, {1, 1}, {2, 0}}, {{2, 0}, {1, 1}, {0, 2}},
};

// Cells are equal only when both coordinates match.
bool same(Cell x, Cell y) {
    return x.col == y.col && x.row == y.row;
}

// Builds a test name from the digits of each cell; {{0,0},{0,2},{0,1}} gives
// "Held00And02Target01".
std::string nameOf(const PatternCase& p) {
    const auto cell = [](Cell c) { return std::to_string(c.col) + std::to_string(c.row); };
    return "Held" + cell(p.held1) + "And" + cell(p.held2) + "Target" + cell(p.target);
}

// The pairs that play each other, with the computer to move and its opponent.
struct SideCase {
    // a and b go to computerBlockMove as its two arguments. The last two rows pass the same a and
    // b and differ only in mover, so the cell chosen has to follow currentPlayer.
    const char* name;
    int a;
    int b;
    int mover;
    int opponent;
};

const SideCase SIDES[] = {
    {"PC1AgainstA", MARK_A, MARK_PC1, MARK_PC1, MARK_A},
    {"PC1AgainstPC2", MARK_PC1, MARK_PC2, MARK_PC1, MARK_PC2},
    {"PC2AgainstPC1", MARK_PC1, MARK_PC2, MARK_PC2, MARK_PC1},
};

// The hook lambda captures nothing, so its counter lives at namespace scope; SetUp zeroes it for
// each test.
int redisplays = 0;

class ComputerPlayer : public GameFixture {
protected:
    // The hook is installed after startNewGame, so any redisplay that setup asks for is not
    // counted.
    void SetUp() override {
        GameFixture::SetUp();
        startNewGame(MARK_A);
        redisplays = 0;
        setRedisplayRequest([] {
            ++redisplays;
            EXPECT_FALSE(pauses().empty()) << "the redisplay comes after the pause";
        });
    }
    // The hook is removed before the base teardown so no later test runs it.
    void TearDown() override {
        setRedisplayRequest(nullptr);
        GameFixture::TearDown();
    }

    // Returns a reference so tests can both read and set a cell.
    static int& at(Cell cell) { return board[cell.col][cell.row]; }

    // Each comparison adds 1 or 0, so the result is how many cells hold player.
    static int marksOf(int player) {
        int count = 0;
        for (const auto& column : board) {
            for (int cell : column) {
                count += cell == player;
            }
        }
        return count;
    }
};

class EveryPattern : public ComputerPlayer,
                     public ::testing::WithParamInterface<std::tuple<SideCase, PatternCase>> {};

// With the two held cells given to the opponent, the move must fill the target, leave the turn
// unchanged and add exactly one mover mark.
TEST_P(EveryPattern, BlocksItsTargetForEveryPair) {
    const auto& [side, p] = GetParam();
    currentPlayer = side.mover;
    at(p.held1) = side.opponent;
    at(p.held2) = side.opponent;
    ASSERT_EQ(computerBlockMove(side.a, side.b), 1);
    EXPECT_EQ(at(p.target), side.mover);
    EXPECT_EQ(currentPlayer, side.mover) << "finding the opponent leaves the turn alone";
    EXPECT_EQ(marksOf(side.mover), 1);
}

// Combine yields 3 × 24 = 72 cases, named like "PC1AgainstA_Held00And02Target01".
INSTANTIATE_TEST_SUITE_P(ComputerPlayer, EveryPattern,
                         ::testing::Combine(::testing::ValuesIn(SIDES),
                                            ::testing::ValuesIn(PATTERNS)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    nameOf(std::get<1>(info.param));
                         });

// Two patterns, by their places in PATTERNS, whose threats can stand together:
// all four held cells taken and both targets free.
struct PatternPairCase {
    int first;
    int later;
};

// Keeps each pair i < j whose four held cells leave both targets free and whose targets differ;
// duplicate held cells collapse in the set. Patterns 0 and 3 (held 00, 02, 10, 12; targets 01 and
// 11) are kept. Patterns 0 and 1 are dropped because 01, the target of 0, is held in 1.
std::vector<PatternPairCase> patternsThatStandTogether() {
    const int count = static_cast<int>(std::size(PATTERNS));
    std::vector<PatternPairCase> pairs;
    for (int first = 0; first < count; ++first) {
        for (int later = first + 1; later < count; ++later) {
            const PatternCase& p = PATTERNS[first];
            const PatternCase& q = PATTERNS[later];
            const std::set<std::pair<int, int>> held{{p.held1.col, p.held1.row},
                                                     {p.held2.col, p.held2.row},
                                                     {q.held1.col, q.held1.row},
                                                     {q.held2.col, q.held2.row}};
            if (!held.count({p.target.col, p.target.row}) &&
                !held.count({q.target.col, q.target.row}) && !same(p.target, q.target)) {
                pairs.push_back({first, later});
            }
        }
    }
    return pairs;
}

TEST(ComputerPlayerPatterns, ManyPairsOfThreatsCanStandTogether) {
    // A floor on the pair count so the TwoThreats suite cannot silently shrink to a handful of
    // cases.
    EXPECT_GT(patternsThatStandTogether().size(), 100u);
}

class TwoThreats : public ComputerPlayer, public ::testing::WithParamInterface<PatternPairCase> {};

TEST_P(TwoThreats, TheEarlierPatternWins) {
    // A holds all four cells and PC1 moves, so two or more patterns may be open at once.
    const PatternCase& p = PATTERNS[GetParam().first];
    const PatternCase& q = PATTERNS[GetParam().later];
    currentPlayer = MARK_PC1;
    for (const Cell cell : {p.held1, p.held2, q.held1, q.held2}) {
        at(cell) = MARK_A;
    }
    // Other patterns may match these cells too; the first in order must win.
    int expected = -1;
    // The loop stops at the first pattern in table order that the resulting board fully sets up;
    // that is the one computerBlockMove must pick.
    for (int k = 0; k < static_cast<int>(std::size(PATTERNS)) && expected < 0; ++k) {
        const PatternCase& r = PATTERNS[k];
        if (at(r.held1) == MARK_A && at(r.held2) == MARK_A && at(r.target) == EMPTY_CELL) {
            expected = k;
        }
    }
    ASSERT_GE(expected, 0);
    // Pattern first is itself set up, so the earliest match can be no later than it.
    ASSERT_LE(expected, GetParam().first);
    ASSERT_EQ(computerBlockMove(MARK_A, MARK_PC1), 1);
    EXPECT_EQ(at(PATTERNS[expected].target), MARK_PC1);
}

// Names each case by the two table indices, for example "Patterns0And3".
INSTANTIATE_TEST_SUITE_P(ComputerPlayer, TwoThreats,
                         ::testing::ValuesIn(patternsThatStandTogether()), [](const auto& info) {
                             return "Patterns" + std::to_string(info.param.first) + "And" +
                                    std::to_string(info.param.later);
                         });

class TakenTarget : public ComputerPlayer,
                    public ::testing::WithParamInterface<std::tuple<PatternCase, int>> {};

// Twenty-four patterns times two occupants. An occupied target never counts, and no mark is added:
// PC1 keeps only the mark it had when it held the target itself.
TEST_P(TakenTarget, NeverApplies) {
    const auto& [p, occupant] = GetParam();
    currentPlayer = MARK_PC1;
    at(p.held1) = MARK_A;
    at(p.held2) = MARK_A;
    at(p.target) = occupant;
    EXPECT_EQ(computerBlockMove(MARK_A, MARK_PC1), 0);
    EXPECT_EQ(marksOf(MARK_PC1), occupant == MARK_PC1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(ComputerPlayer, TakenTarget,
                         ::testing::Combine(::testing::ValuesIn(PATTERNS),
                                            ::testing::Values(MARK_PC1, MARK_A)),
                         [](const auto& info) {
                             return nameOf(std::get<0>(info.param)) + "_By" +
                                    (std::get<1>(info.param) == MARK_PC1 ? "PC1" : "A");
                         });

// Only the opponent's pairs are blocked; PC1's own two marks leave (2,0) empty, and A's single
// mark is no threat.
TEST_F(ComputerPlayer, ItsOwnOpenLineIsNotTaken) {
    currentPlayer = MARK_PC1;
    board[0][0] = MARK_PC1;
    board[1][0] = MARK_PC1;
    board[2][2] = MARK_A;
    EXPECT_EQ(computerBlockMove(MARK_A, MARK_PC1), 0);
    EXPECT_EQ(board[2][0], EMPTY_CELL);
}

// The block path takes no random draw, so there is no reseed. moveCount goes from 2 to 3, and a
// single 700 pause precedes the single redisplay.
TEST_F(ComputerPlayer, ABlockCountsTheMovePausesAndAsksForAFrame) {
    currentPlayer = MARK_PC1;
    board[0][0] = MARK_A;
    board[0][2] = MARK_A;
    moveCount = 2;
    computerMove(MARK_A, MARK_PC1);
    EXPECT_EQ(board[0][1], MARK_PC1);
    EXPECT_EQ(moveCount, 3);
    EXPECT_EQ(moveMade, 1);
    EXPECT_EQ(reseeds(), 0) << "no random draw when a block was found";
    EXPECT_EQ(pauses(), std::vector<unsigned>{700});
    EXPECT_EQ(redisplays, 1);
}

TEST_F(ComputerPlayer, TheRandomMoveDrawsColumnThenRowAndSkipsTakenCells) {
    // (0,0) and (2,1) are taken and hold no threat.
    board[0][0] = MARK_A;
    board[2][1] = MARK_PC1;
    moveCount = 2;
    currentPlayer = MARK_PC1;
    // Raw draws go through % 3: (3, 0) -> (0,0) taken, (5, 4) -> (2,1) taken,
    // (1, 2) -> column 1, row 2.
    scriptRandom({3, 0, 5, 4, 1, 2});
    computerMove(MARK_A, MARK_PC1);
    EXPECT_EQ(board[1][2], MARK_PC1) << "the first draw is the column";
    EXPECT_EQ(board[2][1], MARK_PC1);
    EXPECT_EQ(board[0][0], MARK_A);
    EXPECT_EQ(marksOf(MARK_PC1), 2);
    // Three rejected or accepted pairs consume all six scripted draws, and the random path reseeds
    // once per move.
    EXPECT_EQ(randomDrawsTaken(), 6);
    EXPECT_EQ(reseeds(), 1);
    EXPECT_EQ(moveCount, 3);
    EXPECT_EQ(moveMade, 1);
    EXPECT_EQ(pauses(), std::vector<unsigned>{700});
    EXPECT_EQ(redisplays, 1);
}

// The draws list every cell column by column, (0,0), (0,1), …, so the random move must skip the
// four taken cells before (1,1).
TEST_F(ComputerPlayer, TheRandomMoveFindsTheLastEmptyCell) {
    const int X = MARK_PC1;
    const int O = MARK_PC2;
    const int E = EMPTY_CELL;
    // Eight marks without a threat to block for PC2; only (1,1) is free.
    setBoard({{X, O, X}, {X, E, O}, {O, X, O}});
    currentPlayer = MARK_PC2;
    std::vector<int> draws;
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            draws.push_back(col);
            draws.push_back(row);
        }
    }
    scriptRandom(draws);
    // Confirms that no block exists, so computerMove has to take the random path.
    ASSERT_EQ(computerBlockMove(MARK_PC1, MARK_PC2), 0);
    computerMove(MARK_PC1, MARK_PC2);
    EXPECT_EQ(board[1][1], MARK_PC2);
    EXPECT_EQ(moveCount, 9);
    EXPECT_EQ(randomDrawsTaken(), 10) << "stops at (1,1), the fifth pair";
}

}  // namespace
