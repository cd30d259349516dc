#include "announcement_recorder.h"

#include "announcement_output.h"

namespace {

std::vector<std::string> sentences;
std::vector<std::string> boardCells;
int cursorCell = -1;

}  // namespace

void openAnnouncementOutput(int, char**) {}

void sendAnnouncement(const std::string& sentence) {
    sentences.push_back(sentence);
}

void sendBoardCells(const std::vector<std::string>& cells, int cursor) {
    boardCells = cells;
    cursorCell = cursor;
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

void clearSentences() {
    sentences.clear();
    boardCells.clear();
    cursorCell = -1;
}
