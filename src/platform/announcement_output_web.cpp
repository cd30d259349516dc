// The page: a screen reader reads the canvas's game through the page's live
// region, where each sentence goes as it happens, and a hidden grid that
// mirrors the board's cells (page.html.in).
#include <emscripten.h>

#include <string>

#include "announcement_output.h"

namespace {

EM_JS(void, showSentence, (const char* sentence), {
    var region = document.getElementById('vida-announcements');
    if (region)
        region.textContent = UTF8ToString(sentence);
});

EM_JS(void, clearBoardGrid, (), {
    var grid = document.getElementById('vida-board');
    if (grid)
        grid.dataset.cells = '';
});

EM_JS(void, showBoardCell, (int index, const char* text, int active), {
    var cell = document.getElementById('vida-cell-' + index);
    if (!cell)
        return;
    cell.textContent = UTF8ToString(text);
    cell.setAttribute('aria-selected', active ? 'true' : 'false');
});

}  // namespace

void openAnnouncementOutput(int, char**) {}

void sendAnnouncement(const std::string& sentence) {
    showSentence(sentence.c_str());
}

void sendBoardCells(const std::vector<std::string>& cells, int cursorCell) {
    clearBoardGrid();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        showBoardCell(static_cast<int>(i), cells[i].c_str(), static_cast<int>(i) == cursorCell);
    }
}
