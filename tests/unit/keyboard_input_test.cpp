/*
 * Drives the shell's key handlers and checks how arrows, Enter and space move the board cursor,
 * place marks, ask for frames and feed the narrator. The fixture records GL calls and spoken
 * sentences, and SetUp starts a two-player game with A to move, so each test begins on a free
 * board with the cursor hidden. Most checks count glutPostRedisplay calls and compare
 * sentencesSent() against the sentence builders, so the tests show when a key leads to a frame and
 * what is said. One test follows a game against the computer through frameVsComputer to see when
 * each mark is said.
 */
#include <GL/glut.h>

#include <string>
#include <vector>

#include "announcement_recorder.h"
#include "announcements.h"
#include "board.h"
#include "case_name.h"
#include "frames.h"
#include "game_state.h"
#include "input.h"
#include "menus.h"
#include "pause.h"
#include "shell_fixture.h"

namespace {

// GLUT passes Return to the keyboard callback as a carriage return, 13.
constexpr unsigned char ENTER = 13;

class KeyboardInput : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        connectRulesToShell();
        screen = SCREEN_TWO_PLAYERS;
        gameMode = MODE_TWO_PLAYERS;
        startNewGame(MARK_A);
    }

    // Both helpers pass the pointer at 0,0; these tests depend only on the key.
    static void arrow(int key) { onSpecialKey(key, 0, 0); }
    static void enter() { onKeyboard(ENTER, 0, 0); }
};

// Off the game screens no key shows the cursor, asks for a frame or says anything; the screen and
// mode are set on each pass.
TEST_F(KeyboardInput, OnTheMainMenuAndTheFarewellArrowsDoNothing) {
    for (int shown : {SCREEN_MAIN_MENU, SCREEN_EXIT}) {
        screen = shown;
        gameMode = MODE_NONE;
        arrow(GLUT_KEY_UP);
        enter();
        onKeyboard(' ', 0, 0);
        EXPECT_EQ(cursorShown, 0);
    }
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 0);
    EXPECT_TRUE(sentencesSent().empty());
}

// The first arrow only shows the cursor on the centre (1,1), without moving it. The second left
// moves it to column 0, and up takes row 1 to row 2, so rows count upward. F1 is ignored, so there
// are three sentences and three frames.
TEST_F(KeyboardInput, ArrowsShowAndMoveTheCursorAndSayItsCell) {
    arrow(GLUT_KEY_LEFT);
    arrow(GLUT_KEY_LEFT);
    arrow(GLUT_KEY_UP);
    arrow(GLUT_KEY_F1);  // not an arrow
    EXPECT_EQ(cursorCol, 0);
    EXPECT_EQ(cursorRow, 2);
    EXPECT_EQ(sentencesSent(), (std::vector<std::string>{cursorSentence(1, 1, EMPTY_CELL),
                                                         cursorSentence(0, 1, EMPTY_CELL),
                                                         cursorSentence(0, 2, EMPTY_CELL)}));
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 3);
}

// The first arrow shows the cursor at row 1; after the win the second one still moves it to row 2,
// but it asks for no frame.
TEST_F(KeyboardInput, AfterAWinArrowsMoveWithoutAFrameWhichWouldStartTheNextGame) {
    arrow(GLUT_KEY_UP);
    gameWon = 1;
    resetPending = 1;
    arrow(GLUT_KEY_UP);
    EXPECT_EQ(cursorRow, 2);
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1) << "only the arrow before the win";
}

// Field "cell" is what board[1][1] holds before Enter. "said" builds the expected sentence when
// the test runs, not when the table is made.
struct EnterCase {
    const char* name;
    bool cursorShown;
    int player, cell;
    bool places, redisplay;
    std::string (*said)();  // nullptr: nothing
};

// Enter where the game refuses any mark is the placement rule's, tested with
// the mouse's in placement_refusal_test.cpp.
const EnterCase ENTERS[] = {
    {"a free cell", true, MARK_A, EMPTY_CELL, true, true, nullptr},
    {"B's turn", true, MARK_B, EMPTY_CELL, true, true, nullptr},
    {"before any arrow", false, MARK_A, EMPTY_CELL, false, false, nullptr},
    {"a taken cell", true, MARK_A, MARK_B, false, true,
     [] { return takenCellSentence(1, 1, MARK_B); }},
};

class EnterKey : public KeyboardInput, public ::testing::WithParamInterface<EnterCase> {};

// No arrow is pressed, so Enter acts on the centre, where the cursor sits after the fixture's new
// game.
TEST_P(EnterKey, PlacesOnTheCursorsCellUnderTheClicksRules) {
    const EnterCase& c = GetParam();
    cursorShown = c.cursorShown ? 1 : 0;
    currentPlayer = c.player;
    board[1][1] = c.cell;
    enter();
    // A placed mark is the mover's and makes moveCount 1; a refused Enter leaves the cell as it
    // was. A taken cell still gets a frame and the reason is said, while a hidden cursor gets
    // neither.
    EXPECT_EQ(board[1][1], c.places ? c.player : c.cell);
    EXPECT_EQ(moveCount, c.places ? 1 : 0);
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), c.redisplay ? 1 : 0);
    EXPECT_EQ(sentencesSent(),
              c.said ? std::vector<std::string>{c.said()} : std::vector<std::string>{});
}

// caseName turns each case's description into a valid test name.
INSTANTIATE_TEST_SUITE_P(KeyboardInput, EnterKey, ::testing::ValuesIn(ENTERS),
                         [](const auto& info) { return caseName(info.param.name); });

// Down shows the hidden cursor on the centre, and space then places A there, as Enter would.
TEST_F(KeyboardInput, SpaceIsEnter) {
    arrow(GLUT_KEY_DOWN);
    onKeyboard(' ', 0, 0);
    EXPECT_EQ(board[1][1], MARK_A);
}

// N, a mode from the game menu and a new game from the options all keep the cursor shown.
TEST_F(KeyboardInput, TheCursorHidesOnAMouseMarkAndOffTheGameScreensButNotOnANewGame) {
    arrow(GLUT_KEY_UP);
    onKeyboard('n', 0, 0);
    onGameMenu(MODE_VS_COMPUTER);
    onOptionsMenu(CHOICE_NEW_GAME);
    EXPECT_EQ(cursorShown, 1) << "N, a mode and a new game keep it";

    // A left press at 350,350 falls on a cell of the default 500 by 500 window.
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 350, 350);
    EXPECT_EQ(cursorShown, 0) << "a mouse mark hides it";

    // The screen and mode are set again on each pass because M and S take the shell off the game
    // screens.
    for (unsigned char key : {'m', 's'}) {
        screen = SCREEN_TWO_PLAYERS;
        gameMode = MODE_TWO_PLAYERS;
        arrow(GLUT_KEY_UP);
        onKeyboard(key, 0, 0);
        EXPECT_EQ(cursorShown, 0) << key;
    }
}

// What is said of each frame goes out once it is on the screen: the person's
// mark after the computer's thought, which comes before the swap, and the
// computer's own in the frame that draws it.
std::vector<std::size_t> sentencesAtPauses;

TEST_F(KeyboardInput, AgainstTheComputerEachMarkIsSaidWhenItsFrameIsShown) {
    // Records how many sentences had gone out at each pause the frame makes while the computer
    // thinks.
    setPauseHandler([](unsigned) { sentencesAtPauses.push_back(sentencesSent().size()); });
    sentencesAtPauses.clear();
    screen = SCREEN_VS_COMPUTER;
    gameMode = MODE_VS_COMPUTER;
    // With resetPending set, this first frame starts a fresh game; its sentences are then cleared.
    resetPending = 1;
    frameVsComputer();
    clearSentences();

    // Fixes the random draws so the computer's reply is the same on every run.
    scriptRandom({0, 0});
    arrow(GLUT_KEY_UP);
    enter();
    frameVsComputer();
    ASSERT_EQ(sentencesAtPauses, std::vector<std::size_t>{1}) << "only the cursor's, during it";
    ASSERT_EQ(sentencesSent().size(), 2u);
    EXPECT_EQ(sentencesSent()[1], markSentence(MARK_A, 1, 1));
    bool answered = false;
    for (const auto& column : board) {
        for (int cell : column) {
            answered = answered || cell == MARK_PC1;
        }
    }
    ASSERT_TRUE(answered) << "the computer has answered";
    frameVsComputer();
    EXPECT_EQ(sentencesSent().size(), 3u);
    // rfind with position 0 checks that the last sentence starts with the PC1 prefix.
    EXPECT_EQ(sentencesSent().back().rfind("Jogador PC1: ", 0), 0u) << sentencesSent().back();
}

TEST_F(KeyboardInput, AStyleChosenInTheMenuIsSaid) {
    onOptionsMenu(CHOICE_DRAWINGS);
    onOptionsMenu(CHOICE_PICTURES);
    EXPECT_EQ(sentencesSent(), (std::vector<std::string>{styleSentence(STYLE_DRAWINGS),
                                                         styleSentence(STYLE_PICTURES)}));
}

}  // namespace
