// The page: a screen reader cannot read the canvas, so the game's sentences go
// into the page's live region as they happen, and the board's cells into a
// hidden grid that mirrors them, read at will (announcement_output_web.js).
#include <string>

#include "announcement_output.h"

extern "C" {
void pageAnnounce(const char* sentence);
void pageShowBoard(const char* cells, int count, int cursorCell);
}

void openAnnouncementOutput(int, char**) {}

void sendAnnouncement(const std::string& sentence) {
    pageAnnounce(sentence.c_str());
}

void sendCursorReadout(const std::string& sentence) {
    pageAnnounce(sentence.c_str());
}

// One line a cell: no description holds a line break.
void sendBoardCells(const std::vector<std::string>& cells, int cursorCell) {
    std::string lines;
    for (const std::string& cell : cells) {
        lines += cell;
        lines += '\n';
    }
    pageShowBoard(lines.c_str(), static_cast<int>(cells.size()), cursorCell);
}
