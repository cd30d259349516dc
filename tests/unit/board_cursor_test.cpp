/*
 * Moves the board cursor through tables of steps, then checks that it is shown and the cell it
 * ends on, and also checks hiding it. The fixture resets game state before each test, so every
 * case starts with the cursor hidden.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board_cursor.h"
#include "case_name.h"
#include "game_fixture.h"
#include "game_state.h"

namespace {

using BoardCursor = GameFixture;

struct Step {
    int dCol, dRow;
};

struct CursorCase {
    const char* name;
    std::vector<Step> steps;
    int col, row;
};

// The first step of every case only shows the cursor on the centre, whatever its direction. Moves
// clamp at the edges, so up twice from the centre reaches row 2 and two more ups stay there.
const CursorCase CURSOR_CASES[] = {
    {"first press shows the centre", {{-1, 0}}, 1, 1},
    {"second press moves left", {{0, 1}, {-1, 0}}, 0, 1},
    {"right", {{0, 1}, {1, 0}}, 2, 1},
    {"up", {{0, 1}, {0, 1}}, 1, 2},
    {"down", {{0, 1}, {0, -1}}, 1, 0},
    {"stops at the left edge", {{0, 1}, {-1, 0}, {-1, 0}, {-1, 0}}, 0, 1},
    {"stops at the top edge", {{0, 1}, {0, 1}, {0, 1}, {0, 1}}, 1, 2},
    {"stops in the bottom-right corner", {{0, 1}, {1, 0}, {0, -1}, {1, 0}, {0, -1}}, 2, 0},
    {"round the board and back", {{0, 1}, {1, 0}, {0, 1}, {-1, 0}, {-1, 0}, {0, -1}, {1, 0}}, 1, 1},
};

class CursorMoves : public BoardCursor, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorMoves, EndOnTheirCell) {
    for (const Step& step : GetParam().steps) {
        moveCursor(step.dCol, step.dRow);
    }
    EXPECT_EQ(cursorShown, 1);
    EXPECT_EQ(cursorCol, GetParam().col);
    EXPECT_EQ(cursorRow, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(BoardCursor, CursorMoves, ::testing::ValuesIn(CURSOR_CASES),
                         [](const auto& info) { return caseName(info.param.name); });

// Hiding forgets the position: the cursor was on (0, 2), and the next move right lands on the
// centre, not (1, 2).
TEST_F(BoardCursor, StartsHiddenAndShowsOnTheCentreAgainOnceHidden) {
    EXPECT_EQ(cursorShown, 0);
    moveCursor(0, 1);
    moveCursor(-1, 0);
    moveCursor(0, 1);
    ASSERT_EQ(cursorCol, 0);
    hideCursor();
    EXPECT_EQ(cursorShown, 0);
    moveCursor(1, 0);
    EXPECT_EQ(cursorShown, 1);
    EXPECT_EQ(cursorCol, 1);
    EXPECT_EQ(cursorRow, 1);
}

}  // namespace
