// The page: a screen reader cannot read the canvas, so the game's sentences go
// into the page's live region as they happen, the cursor's cell into a region
// of its own, and the board's cells and the main menu's games into controls
// the page lays over the canvas, read and activated at will
// (announcement_output_web.js).
#include <string>

#include "announcement_output.h"

extern "C" {
void pageAnnounce(const char* sentence);
void pageReadCursor(const char* sentence);
void pageShowBoard(const char* cells, int count, int cursorCell);
void pageShowChoices(const char* choices, int count);
}

namespace {

// One line each: no description holds a line break.
std::string lines(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        joined += item;
        joined += '\n';
    }
    return joined;
}

}  // namespace

void openAnnouncementOutput(int, char**) {}

void sendAnnouncement(const std::string& sentence) {
    pageAnnounce(sentence.c_str());
}

void sendCursorReadout(const std::string& sentence) {
    pageReadCursor(sentence.c_str());
}

void sendMainMenuChoices(const std::vector<std::string>& choices) {
    pageShowChoices(lines(choices).c_str(), static_cast<int>(choices.size()));
}

void sendBoardCells(const std::vector<std::string>& cells, int cursorCell) {
    pageShowBoard(lines(cells).c_str(), static_cast<int>(cells.size()), cursorCell);
}
