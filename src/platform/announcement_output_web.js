// The page's side of announcement_output_web.cpp: the live region
// #vida-announcements and the cursor's #vida-cursor (page.html.in), and the
// board's cells and the main menu's games, which the page lays over the
// canvas (PageBoard, src/web/page_board_web.js).
mergeInto(LibraryManager.library, {
  $PageAnnouncements: {
    // Each sentence is a paragraph added to the region, which a screen
    // reader reads as it comes, even one it has just read; the region keeps
    // the last few, for a reader to go back over, numbered in order.
    KEPT: 6,
    said: 0,
  },

  pageAnnounce__deps: ['$PageAnnouncements'],
  pageAnnounce: function(sentence) {
    var region = document.getElementById('vida-announcements');
    if (!region) return;
    var paragraph = document.createElement('p');
    paragraph.textContent = UTF8ToString(sentence);
    paragraph.dataset['said'] = ++PageAnnouncements.said;
    region.appendChild(paragraph);
    while (region.children.length > PageAnnouncements.KEPT) region.firstChild.remove();
  },

  // The cursor's cell is worth hearing until the next move: its region
  // holds the latest alone, so that a run of arrows pushes nothing that
  // happened out of the live region's last few.
  pageReadCursor: function(sentence) {
    var region = document.getElementById('vida-cursor');
    if (region) region.textContent = UTF8ToString(sentence);
  },

  // The grid is there only while a board is: no cells, no grid.
  pageShowBoard__deps: ['$PageBoard'],
  pageShowBoard: function(lines, count, cursorCell) {
    PageBoard.showCells(UTF8ToString(lines).split('\n').slice(0, count), cursorCell);
  },

  pageShowChoices__deps: ['$PageBoard'],
  pageShowChoices: function(lines, count) {
    PageBoard.showChoices(UTF8ToString(lines).split('\n').slice(0, count));
  },
});
