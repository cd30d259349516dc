/*
 * Puts the game's global state back to its start-up values before each test and sends pauses and
 * random draws to file-level records. Pauses are kept as the milliseconds asked for, and each draw
 * is read in turn from the script that scriptRandom sets. TearDown passes null to both setters.
 */
#include "game_fixture.h"

#include <stdexcept>

#include "announcement_recorder.h"
#include "board.h"
#include "game_state.h"
#include "narrator.h"
#include "pause.h"
#include "random_source.h"

namespace {

std::vector<unsigned> pausesAsked;
std::vector<int> scriptedDraws;
std::size_t drawsTaken = 0;
int seedCount = 0;

void recordPause(unsigned milliseconds) {
    pausesAsked.push_back(milliseconds);
}

void countSeed() {
    ++seedCount;
}

int nextDraw() {
    // A script that runs out is a test that expected fewer draws.
    if (drawsTaken >= scriptedDraws.size()) {
        ADD_FAILURE() << "the computer drew more random numbers than scripted";
        throw std::runtime_error("random script exhausted");
    }
    return scriptedDraws[drawsTaken++];
}

}  // namespace

void GameFixture::SetUp() {
    resetGameState();
    forgetWhatWasSaid();
    clearSentences();
    pausesAsked.clear();
    scriptedDraws.clear();
    drawsTaken = 0;
    seedCount = 0;
    setPauseHandler(recordPause);
    setRandomSource(countSeed, nextDraw);
}

void GameFixture::TearDown() {
    setPauseHandler(nullptr);
    setRandomSource(nullptr, nullptr);
}

void GameFixture::setBoard(const int (&rows)[3][3]) {
    moveCount = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // rows[2 - row] flips the screen order: for board row 0, the bottom, it reads rows[2],
            // the last line given, and board is indexed [col][row].
            board[col][row] = rows[2 - row][col];
            if (board[col][row] != EMPTY_CELL) {
                ++moveCount;
            }
        }
    }
}

void GameFixture::scriptRandom(std::vector<int> draws) {
    scriptedDraws = std::move(draws);
    drawsTaken = 0;
}

int GameFixture::randomDrawsTaken() {
    return static_cast<int>(drawsTaken);
}

int GameFixture::reseeds() {
    return seedCount;
}

const std::vector<unsigned>& GameFixture::pauses() {
    return pausesAsked;
}
