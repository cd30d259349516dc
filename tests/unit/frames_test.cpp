/*
 * Tests onDisplay's dispatch and the three per-mode frame functions. The fixture links the game
 * rules to the recording shell, and enterMode sets both the screen and the mode, since only
 * matching pairs draw. Together the tests pin down the order of a frame: draw the panels, board
 * and grid, swap, then pass the turn or restart. They also cover how clicks and a pending reset
 * interact with the turn hand-over, and how computer moves add pauses and ask GLUT for the next
 * frame until the game ends.
 */
#include "frames.h"
#include <GL/glut.h>

#include "board.h"
#include "case_name.h"
#include "game_state.h"
#include "input.h"
#include "shell_fixture.h"

namespace {

constexpr int E = EMPTY_CELL;
constexpr int A = MARK_A;
constexpr int B = MARK_B;
constexpr int P1 = MARK_PC1;
constexpr int P2 = MARK_PC2;

class Frames : public ShellFixture {
protected:
    // connectRulesToShell runs after the base SetUp so the rules report to this test's recorder.
    void SetUp() override {
        ShellFixture::SetUp();
        connectRulesToShell();
    }

    // onDisplay checks both globals, so tests always set them together.
    static void enterMode(int screenCode, int mode) {
        screen = screenCode;
        gameMode = mode;
    }

    // The frame's picture: what was drawn before the swap.
    static std::vector<std::string> topPanelNames() {
        std::vector<std::string> names;
        for (const DrawnText& t : drawnTexts()) {
            if (t.text.rfind("Jogador", 0) == 0 && t.at.y == 425) {
                names.push_back(t.text);
            }
        }
        return names;
    }

    // True if any text drawn since the last clear is the win banner.
    static bool bannerDrawn() {
        for (const DrawnText& t : drawnTexts()) {
            if (t.text == "GANHOU O VIDA!!") {
                return true;
            }
        }
        return false;
    }
};

struct DispatchCase {
    const char* name;
    int screen, mode;
    bool drawsGame;
    bool drawsMenu;
};

// Only the three game pairs and the menu with MODE_NONE draw anything; every other pairing, such
// as a game screen under another mode, draws nothing and does not swap.
const DispatchCase DISPATCHES[] = {
    {"main menu", SCREEN_MAIN_MENU, MODE_NONE, false, true},
    {"two players", SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, true, false},
    {"against the computer", SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, true, false},
    {"computers", SCREEN_COMPUTERS, MODE_COMPUTERS, true, false},
    {"two players' screen in another mode", SCREEN_TWO_PLAYERS, MODE_VS_COMPUTER, false, false},
    {"main menu in a game's mode", SCREEN_MAIN_MENU, MODE_TWO_PLAYERS, false, false},
    {"exit screen in a game's mode", SCREEN_EXIT, MODE_TWO_PLAYERS, false, false},
    {"unknown screen", 7, 0, false, false},
};

class OnDisplay : public Frames, public ::testing::WithParamInterface<DispatchCase> {};

// One scripted draw pair is there in case the frame places a computer mark at random.
TEST_P(OnDisplay, DrawsOnlyMatchingScreenAndModePairs) {
    const DispatchCase& c = GetParam();
    scriptRandom({0, 0});
    enterMode(c.screen, c.mode);
    onDisplay();
    const auto texts = drawnTexts();
    // A game frame starts with the title text; the menu starts with "Vida do Lumo" and ends with
    // the help line.
    const bool game = !texts.empty() && texts.front().text == " VIDA DO LUMO ";
    const bool menu = !texts.empty() &&
                      texts.back().text.find("menu auxiliar ") != std::string::npos &&
                      texts.front().text == "Vida do Lumo";
    EXPECT_EQ(game, c.drawsGame);
    EXPECT_EQ(menu, c.drawsMenu);
    // A frame that draws swaps once; one that draws nothing does not swap.
    EXPECT_EQ(countGlCalls("glutSwapBuffers"), c.drawsGame || c.drawsMenu ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, OnDisplay, ::testing::ValuesIn(DISPATCHES),
                         [](const auto& info) { return caseName(info.param.name); });

// Polygon order is 5 top panel pieces, 5 bottom panel pieces, 9 cells and 8 bars. Index 10 is
// therefore the second cell, and the last bar is the same one that closes the 500x500 grid.
TEST_F(Frames, GameSceneIsPanelsThenBoardWithTheGridLast) {
    enterMode(SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS);
    frameTwoPlayers();
    const auto names = glCallNames();
    EXPECT_EQ(names.front(), "glClear");
    EXPECT_EQ(names.back(), "glutSwapBuffers");
    const auto polygons = drawnPolygons();
    // 5 + 5 panel pieces, 9 cells, 8 bars.
    ASSERT_EQ(polygons.size(), 27u);
    EXPECT_EQ(boundsOf(polygons[0]), (Bounds{100, 400, 200, 500})) << "top panel first";
    EXPECT_EQ(boundsOf(polygons[5]), (Bounds{100, 0, 200, 100})) << "then the bottom panel";
    EXPECT_TRUE(polygons[10].textured) << "then the board";
    EXPECT_EQ(boundsOf(polygons[26]), (Bounds{98, 398, 402, 402})) << "the grid last";
}

struct FirstFrameCase {
    const char* name;
    int screen, mode;
    // The frame function that the mode's screen calls.
    void (*frame)();
    const char* firstMover;
};

const FirstFrameCase FIRST_FRAMES[] = {
    {"TwoPlayers", SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, frameTwoPlayers, "Jogador A"},
    {"VsComputer", SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, frameVsComputer, "Jogador A"},
    {"Computers", SCREEN_COMPUTERS, MODE_COMPUTERS, frameComputers, "Jogador PC1"},
};

class FirstFrameOfAMode : public Frames, public ::testing::WithParamInterface<FirstFrameCase> {};

// The first frame of a mode clears resetPending and names the first mover; the draws feed PC1's
// opening random move in computers mode.
TEST_P(FirstFrameOfAMode, StartsAGameWithItsFirstMover) {
    scriptRandom({1, 1});
    enterMode(GetParam().screen, GetParam().mode);
    GetParam().frame();
    EXPECT_EQ(resetPending, 0);
    EXPECT_EQ(topPanelNames(), std::vector<std::string>{GetParam().firstMover})
        << "the panel names the first mover";
}

INSTANTIATE_TEST_SUITE_P(Frames, FirstFrameOfAMode, ::testing::ValuesIn(FIRST_FRAMES),
                         [](const auto& info) { return std::string(info.param.name); });

// The turn passes only after a new mark, and only after the frame has drawn; moveMade is cleared
// with it. Two-player frames never pause.
TEST_F(Frames, TwoPlayersTakeTurnsOneMarkPerFrame) {
    enterMode(SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS);
    frameTwoPlayers();
    EXPECT_EQ(currentPlayer, A) << "no mark yet, no switch";
    placeMark(1, 1);
    clearGlCalls();
    frameTwoPlayers();
    EXPECT_EQ(topPanelNames(), std::vector<std::string>{"Jogador A"})
        << "the frame draws before it passes the turn";
    EXPECT_EQ(currentPlayer, B);
    EXPECT_EQ(moveMade, 0);
    frameTwoPlayers();
    EXPECT_EQ(currentPlayer, B) << "a frame without a new mark keeps the turn";
    EXPECT_TRUE(pauses().empty());
}

// Only the first click lands; the others are refused until a frame hands the turn over, even the
// one on the free centre cell.
TEST_F(Frames, QuickClicksBeforeTheFrameGiveOneMark) {
    enterMode(SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS);
    frameTwoPlayers();
    // Three clicks reach the game before GLUT gets round to the frame.
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 150, 150);
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 250, 250);
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 350, 350);
    EXPECT_EQ(moveCount, 1);
    EXPECT_EQ(board[0][2], A);
    EXPECT_EQ(board[1][1], E);
    frameTwoPlayers();
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 250, 250);
    EXPECT_EQ(board[1][1], B) << "after the frame the other player clicks";
}

// The restart from the pending N wipes A's mark before it is handed over, so the next click is A's
// again and is the game's only move.
TEST_F(Frames, AMarkNotHandedOverBeforeANewGameDoesNotBlockTheNextOne) {
    enterMode(SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS);
    frameTwoPlayers();
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 150, 150);
    resetPending = 1;  // N before the frame
    frameTwoPlayers();
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 250, 250);
    EXPECT_EQ(board[1][1], A);
    EXPECT_EQ(moveCount, 1);
}

// A winning frame still draws and swaps with the banner, and the turn still switches. The next
// frame starts a new game: moveCount 0, A to move, no banner.
TEST_F(Frames, AWinShowsTheBannerAndTheNextFrameStartsAgain) {
    enterMode(SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS);
    frameTwoPlayers();
    setBoard({{A, A, A}, {B, B, E}, {E, E, E}});
    currentPlayer = A;
    moveMade = 1;
    clearGlCalls();
    frameTwoPlayers();
    EXPECT_TRUE(bannerDrawn());
    EXPECT_EQ(gameWon, 1);
    EXPECT_EQ(currentPlayer, B) << "modes 10 and 20 switch the turn even after a win";
    EXPECT_EQ(glCallNames().back(), "glutSwapBuffers") << "the banner is in the swapped frame";

    clearGlCalls();
    frameTwoPlayers();
    EXPECT_EQ(gameWon, 0);
    EXPECT_EQ(moveCount, 0);
    EXPECT_EQ(currentPlayer, A);
    EXPECT_FALSE(bannerDrawn());
}

// A full board without a line neither wins nor schedules a reset, so repeated frames keep the nine
// marks.
TEST_F(Frames, AFullBoardWithoutALineStays) {
    enterMode(SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS);
    frameTwoPlayers();
    setBoard({{A, B, A}, {A, B, B}, {B, A, A}});
    currentPlayer = A;
    moveMade = 1;
    frameTwoPlayers();
    frameTwoPlayers();
    EXPECT_EQ(gameWon, 0);
    EXPECT_EQ(resetPending, 0);
    EXPECT_EQ(moveCount, 9);
    EXPECT_EQ(board[0][0], B) << "the board stays";
}

// The person's frame also places the computer's answer: one block, one 700 pause, one redisplay
// request, and the swap at the end. The following frame shows PC1 in the panel and returns the
// turn to A without moving again.
TEST_F(Frames, VsComputerAnswersAPersonsMarkInTheSameFrame) {
    enterMode(SCREEN_VS_COMPUTER, MODE_VS_COMPUTER);
    frameVsComputer();
    EXPECT_TRUE(pauses().empty()) << "the person moves first";
    placeMark(0, 0);
    placeMark(0, 2);  // two marks in one turn only to set up a threat
    frameVsComputer();
    EXPECT_EQ(board[0][1], P1) << "the computer blocks";
    EXPECT_EQ(currentPlayer, P1);
    EXPECT_EQ(pauses(), std::vector<unsigned>{700});
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1);
    EXPECT_EQ(glCallNames().back(), "glutSwapBuffers");

    clearGlCalls();
    frameVsComputer();
    EXPECT_EQ(topPanelNames(), std::vector<std::string>{"Jogador PC1"});
    EXPECT_EQ(currentPlayer, A) << "the computer's frame hands the turn back";
    EXPECT_EQ(pauses().size(), 1u) << "and makes no second move";
}

// With nine marks down the turn still goes to P1, but no move is made, so there is no pause.
TEST_F(Frames, VsComputerMakesNoMoveAfterTheNinthMark) {
    enterMode(SCREEN_VS_COMPUTER, MODE_VS_COMPUTER);
    frameVsComputer();
    setBoard({{A, P1, A}, {A, P1, P1}, {P1, A, A}});
    currentPlayer = A;
    moveMade = 1;
    frameVsComputer();
    EXPECT_EQ(currentPlayer, P1) << "the turn passes";
    EXPECT_TRUE(pauses().empty()) << "but the computer has nothing to take";
}

// Each computers frame places one mark, pauses 700 and then 500, and asks for the next frame. The
// draws 1,1 and then 0,0 give PC1 the centre and PC2 the bottom-left cell.
TEST_F(Frames, ComputersPlayOneMarkPerFrameWithTheirExtraPause) {
    enterMode(SCREEN_COMPUTERS, MODE_COMPUTERS);
    scriptRandom({1, 1, 0, 0});
    frameComputers();
    EXPECT_EQ(board[1][1], P1);
    EXPECT_EQ(pauses(), (std::vector<unsigned>{700, 500}));
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1) << "each move asks for the next frame";
    frameComputers();
    EXPECT_EQ(board[0][0], P2) << "the turn passed before the second move";
    EXPECT_EQ(pauses(), (std::vector<unsigned>{700, 500, 700, 500}));
}

struct GameEndCase {
    const char* name;
    // Given to setBoard as screen rows from the top.
    int rows[3][3];
    int mover;
    int expectedWon;
};

const GameEndCase GAME_ENDS[] = {
    {"ALine", {{P1, P1, P1}, {P2, P2, E}, {E, E, E}}, P1, 1},
    {"AFullBoard", {{P1, P2, P1}, {P1, P2, P2}, {P2, P1, P1}}, P2, 0},
};

class ComputersStopAt : public Frames, public ::testing::WithParamInterface<GameEndCase> {};

// resetPending is cleared so the frame judges this board instead of starting a new game. At a line
// or a full board the frame keeps the turn, makes no move and asks for no further frame.
TEST_P(ComputersStopAt, TheEndOfTheGame) {
    const GameEndCase& c = GetParam();
    enterMode(SCREEN_COMPUTERS, MODE_COMPUTERS);
    resetPending = 0;
    setBoard(c.rows);
    currentPlayer = c.mover;
    moveMade = 1;
    clearGlCalls();
    frameComputers();
    EXPECT_EQ(gameWon, c.expectedWon);
    EXPECT_EQ(currentPlayer, c.mover) << "mode 30 keeps the turn at the end";
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 0) << "no further frame";
    EXPECT_TRUE(pauses().empty());
}

INSTANTIATE_TEST_SUITE_P(Frames, ComputersStopAt, ::testing::ValuesIn(GAME_ENDS),
                         [](const auto& info) { return std::string(info.param.name); });

// A linear congruential sequence with the usual rand() constants supplies 2000 draws, far more
// than nine moves can use. Frames run while each asks for exactly one redisplay, capped at 20 so a
// frame that keeps asking cannot loop forever. Each move frame asks for the next one and the final
// frame asks for none, so there is one frame more than moves.
TEST_F(Frames, ComputersPlayAWholeGameBySelfRequestedFrames) {
    enterMode(SCREEN_COMPUTERS, MODE_COMPUTERS);
    std::vector<int> draws;
    unsigned state = 12345;
    for (int i = 0; i < 2000; ++i) {
        state = state * 1103515245u + 12345u;
        draws.push_back(static_cast<int>((state >> 16) & 0x7fff));
    }
    scriptRandom(draws);
    // Run frames while the game keeps asking for them, as GLUT would.
    int frames = 0;
    do {
        clearGlCalls();
        frameComputers();
        ++frames;
    } while (countGlCalls("glutPostRedisplay") == 1 && frames < 20);
    EXPECT_TRUE(gameWon == 1 || moveCount == 9);
    EXPECT_EQ(frames, moveCount + 1) << "one mark per frame, then the last picture";
}

}  // namespace
