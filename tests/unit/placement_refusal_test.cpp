// The rule of when a person may place a mark, through both of its doors: a
// left press on a cell and Enter on the cursor's. Both refuse alike; only
// Enter says why, since whoever plays by mouse sees it.
#include <GL/glut.h>

#include <string>
#include <vector>

#include "announcement_recorder.h"
#include "announcements.h"
#include "board.h"
#include "case_name.h"
#include "game_state.h"
#include "input.h"
#include "rules.h"
#include "shell_fixture.h"

namespace {

constexpr unsigned char ENTER = 13;

struct RefusalCase {
    const char* name;
    int player, won, moveMade;
    Refusal refusal;
    std::string (*said)();  // what Enter says; nullptr: nothing
};

const RefusalCase REFUSALS[] = {
    {"A to move", MARK_A, 0, 0, Refusal::None, nullptr},
    {"B to move", MARK_B, 0, 0, Refusal::None, nullptr},
    {"after a win", MARK_A, 1, 0, Refusal::GameOver, gameOverSentence},
    {"PC1 to move", MARK_PC1, 0, 0, Refusal::ComputerToMove, computerTurnSentence},
    {"PC2 to move", MARK_PC2, 0, 0, Refusal::ComputerToMove, computerTurnSentence},
    // The mark before is about to be said; a second one would be the same
    // player's.
    {"before the frame passes the turn", MARK_A, 0, 1, Refusal::TurnNotPassed, nullptr},
};

class PlacementRefusal : public ShellFixture, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        screen = SCREEN_TWO_PLAYERS;
        gameMode = MODE_TWO_PLAYERS;
        startNewGame(MARK_A);
        const RefusalCase& c = GetParam();
        currentPlayer = c.player;
        gameWon = c.won;
        moveMade = static_cast<unsigned char>(c.moveMade);
    }
};

TEST_P(PlacementRefusal, RefusesTheMouseAndTheKeysAlike) {
    const RefusalCase& c = GetParam();
    EXPECT_EQ(placementRefusal(), c.refusal);
    const bool places = c.refusal == Refusal::None;

    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 250, 250);
    EXPECT_EQ(board[1][1] == c.player, places) << "the mouse";
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), places ? 1 : 0) << "the mouse";
    EXPECT_TRUE(sentencesSent().empty()) << "the mouse";

    board[1][1] = EMPTY_CELL;
    moveCount = 0;
    moveMade = static_cast<unsigned char>(c.moveMade);
    cursorShown = 1;
    cursorCol = 1;
    cursorRow = 1;
    clearGlCalls();
    onKeyboard(ENTER, 0, 0);
    EXPECT_EQ(board[1][1] == c.player, places) << "Enter";
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), places ? 1 : 0) << "Enter";
    EXPECT_EQ(sentencesSent(),
              c.said ? std::vector<std::string>{c.said()} : std::vector<std::string>{})
        << "Enter";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementRefusal, ::testing::ValuesIn(REFUSALS),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
