// The page's side of announcement_output_web.cpp, over the two hidden
// elements of the page (page.html.in): the live region #vida-announcements
// and the grid #vida-board.
mergeInto(LibraryManager.library, {
  $PageAnnouncements__postset: 'PageAnnouncements.anchorMenus();',
  $PageAnnouncements: {
    // Each sentence is a paragraph added to the region, which a screen
    // reader reads as it comes, even one it has just read; the region keeps
    // the last few, for a reader to go back over, numbered in order.
    KEPT: 6,
    said: 0,
    // The cursor's cell, 0 to 8 from the top left, or -1.
    cursor: -1,

    // A menu opened from the keyboard opens over the cursor's cell, the
    // board being the middle three of the canvas's five columns and rows.
    anchorMenus: function() {
      Module['menuAnchor'] = function() {
        var cell = PageAnnouncements.cursor;
        if (cell < 0) return null;
        var canvas = Module['canvas'];
        return {x: (cell % 3 + 1.5) * canvas.width / 5,
                y: (Math.floor(cell / 3) + 1.5) * canvas.height / 5};
      };
    },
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

  // The grid is there only while a board is: no cells, no grid.
  pageShowBoard__deps: ['$PageAnnouncements'],
  pageShowBoard: function(lines, count, cursorCell) {
    PageAnnouncements.cursor = count ? cursorCell : -1;
    var grid = document.getElementById('vida-board');
    if (!grid) return;
    grid.hidden = count == 0;
    var cells = UTF8ToString(lines).split('\n');
    grid.querySelectorAll('[role=gridcell]').forEach(function(cell, index) {
      cell.textContent = index < count ? cells[index] : '';
      cell.setAttribute('aria-selected', index == cursorCell ? 'true' : 'false');
    });
  },
});
