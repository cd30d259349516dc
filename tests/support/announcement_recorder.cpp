/*
 * Takes the place of the game's announcement output with functions that keep everything sent in
 * file-level variables. A test reads back the sentences, the last board cells with the cursor
 * index, the menu choices and a count of board sends, and clearSentences puts them all back to
 * their start state.
 */
#include "announcement_recorder.h"

#include "announcement_output.h"

namespace {

std::vector<std::string> sentences;
std::vector<std::string> boardCells;
// -1 means no cursor has been sent since the last clear.
int cursorCell = -1;
int boardSends = 0;
std::vector<std::string> menuChoices;

}  // namespace

void openAnnouncementOutput(int, char**) {}

void sendAnnouncement(const std::string& sentence) {
    sentences.push_back(sentence);
}

void sendCursorReadout(const std::string& sentence) {
    sentences.push_back(sentence);
}

void sendMainMenuChoices(const std::vector<std::string>& choices) {
    menuChoices = choices;
}

void sendBoardCells(const std::vector<std::string>& cells, int cursor) {
    boardCells = cells;
    cursorCell = cursor;
    ++boardSends;
}

const std::vector<std::string>& sentencesSent() {
    return sentences;
}
const std::vector<std::string>& boardCellsSent() {
    return boardCells;
}
int cursorCellSent() {
    return cursorCell;
}
const std::vector<std::string>& mainMenuChoicesSent() {
    return menuChoices;
}
int boardSendCount() {
    return boardSends;
}

void clearSentences() {
    sentences.clear();
    boardCells.clear();
    cursorCell = -1;
    boardSends = 0;
    menuChoices.clear();
}
