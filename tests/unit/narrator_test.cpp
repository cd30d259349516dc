/*
 * Checks that the narrator says each event once, and only when the frame that draws it is shown.
 * sayWhatTheBoardShows queues what a frame's board holds, and sayShown sends the queue. SetUp says
 * and shows the new game, then clears the sentences, so each test hears only its own events.
 * Beside the spoken sentences, the narrator sends a list of the board's cells and of the main
 * menu's choices. The tests check when those lists go out, and that forgetWhatWasSaid makes
 * everything be sent again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "announcement_recorder.h"
#include "announcements.h"
#include "board.h"
#include "game_fixture.h"
#include "game_state.h"
#include "narrator.h"

namespace {

using Sentences = std::vector<std::string>;

class Narrator : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        screen = SCREEN_TWO_PLAYERS;
        gameMode = MODE_TWO_PLAYERS;
        startNewGame(MARK_A);
        sayNewGame(MARK_A);
        sayShown();
        clearSentences();
    }

    // One frame's share: the board drawn and checked, then shown.
    static void frame() {
        sayWhatTheBoardShows();
        sayShown();
    }
};

TEST_F(Narrator, AMarkIsSaidOnceAndOnlyWhenItsFrameIsShown) {
    placeMark(1, 1);
    sayWhatTheBoardShows();
    EXPECT_TRUE(sentencesSent().empty()) << "nothing before the frame shows";
    sayShown();
    EXPECT_EQ(sentencesSent(), Sentences{markSentence(MARK_A, 1, 1)});
    frame();
    EXPECT_EQ(sentencesSent(), Sentences{markSentence(MARK_A, 1, 1)}) << "said once";
}

TEST_F(Narrator, AWinIsSaidAfterItsMarkWithTheWinnersNameAndOnce) {
    // The first index is the column and row 0 is the bottom, so B holds the left column's lower
    // two cells. Placing at (0,2) then completes that column as the fifth mark.
    board[0][0] = board[0][1] = MARK_B;
    moveCount = 4;
    frame();
    clearSentences();
    currentPlayer = MARK_B;
    placeMark(0, 2);
    gameWon = 1;
    frame();
    // A second frame proves the mark and the win are not repeated.
    frame();
    EXPECT_EQ(sentencesSent(), (Sentences{markSentence(MARK_B, 0, 2), winSentence(MARK_B)}));
}

TEST_F(Narrator, AFullBoardIsSaidOnce) {
    // moveCount alone at 9 is enough for the full-board sentence, with no cells set.
    moveCount = 9;
    frame();
    frame();
    EXPECT_EQ(sentencesSent(), Sentences{fullBoardSentence()});
}

TEST_F(Narrator, ANewGameIsSaidWithItsModeAndForgetsTheMarksOfTheLast) {
    placeMark(1, 1);
    frame();
    clearSentences();
    // The same cell's mark is said again in the new game, so marks said before are forgotten.
    startNewGame(MARK_A);
    sayNewGame(MARK_A);
    placeMark(1, 1);
    frame();
    EXPECT_EQ(sentencesSent(),
              (Sentences{newGameSentence(MODE_TWO_PLAYERS, MARK_A), markSentence(MARK_A, 1, 1)}));
}

TEST_F(Narrator, TheMainMenuAndTheFarewellAreSaidAsTheyFirstAppear) {
    screen = SCREEN_MAIN_MENU;
    gameMode = MODE_NONE;
    // A second sayScreen on the same screen says nothing new.
    sayScreen();
    sayScreen();
    EXPECT_EQ(sentencesSent(), Sentences{mainMenuSentence()}) << "once, however many frames";
    EXPECT_TRUE(boardCellsSent().empty()) << "no board off the game screens";
    EXPECT_EQ(mainMenuChoicesSent(), mainMenuChoices());
    screen = SCREEN_EXIT;
    sayScreen();
    EXPECT_EQ(sentencesSent().back(), farewellSentence());
    EXPECT_TRUE(mainMenuChoicesSent().empty()) << "no game to choose on the farewell";
}

TEST_F(Narrator, TheMainMenusGamesGoAwayWithIt) {
    screen = SCREEN_MAIN_MENU;
    gameMode = MODE_NONE;
    sayScreen();
    ASSERT_EQ(mainMenuChoicesSent().size(), 3u);
    screen = SCREEN_VS_COMPUTER;
    gameMode = MODE_VS_COMPUTER;
    sayScreen();
    EXPECT_TRUE(mainMenuChoicesSent().empty());
    EXPECT_EQ(boardCellsSent().size(), 9u);
}

// The cursor's index in the cell list counts from the top row: column 2, row 2 gives (2 - 2) * 3 +
// 2 = 2, the top-right cell.
TEST_F(Narrator, TheBoardsCellsGoOutTopRowFirstWithTheCursorsAmongThem) {
    board[0][2] = MARK_A;  // top left
    board[2][0] = MARK_B;  // bottom right
    cursorShown = 1;
    cursorCol = 2;
    cursorRow = 2;
    sayCursor();
    EXPECT_EQ(sentencesSent(), Sentences{cursorSentence(2, 2, EMPTY_CELL)});
    EXPECT_EQ(boardCellsSent(),
              (Sentences{"canto superior esquerdo, Jogador A.", "em cima, livre.",
                         "canto superior direito, livre.", "à esquerda, livre.", "centro, livre.",
                         "à direita, livre.", "canto inferior esquerdo, livre.", "em baixo, livre.",
                         "canto inferior direito, Jogador B."}));
    EXPECT_EQ(cursorCellSent(), 2);
    cursorShown = 0;
    // Showing a frame with the cursor hidden sends -1 as its cell.
    sayShown();
    EXPECT_EQ(cursorCellSent(), -1);
}

TEST_F(Narrator, TheBoardsCellsGoOutAgainOnlyWhenTheBoardOrTheCursorChanges) {
    frame();
    frame();
    EXPECT_EQ(boardSendCount(), 0) << "frames that change nothing send nothing";
    placeMark(1, 1);
    frame();
    frame();
    EXPECT_EQ(boardSendCount(), 1) << "a mark";
    cursorShown = 1;
    sayCursor();
    frame();
    EXPECT_EQ(boardSendCount(), 2) << "the cursor shown";
    screen = SCREEN_MAIN_MENU;
    gameMode = MODE_NONE;
    sayScreen();
    EXPECT_EQ(boardSendCount(), 3) << "the board gone";
    EXPECT_TRUE(boardCellsSent().empty());
    // Clears the narrator's memory, so the next sayScreen sends the board's cells again.
    forgetWhatWasSaid();
    sayScreen();
    EXPECT_EQ(boardSendCount(), 4) << "sent anew after a new start";
}

}  // namespace
