// The board's place on the page, known here alone, and what a screen reader
// finds there: a phone's reader explores the screen under the finger and
// activates what it finds with a click, and a canvas is silent under both.
// So over the canvas lie, invisible, the board's nine cells (a grid, named as
// the game names them, the cursor's cell selected), the main menu's three
// games while it shows, and whatever else asks for a place (the menus'
// "Menu"). They let every real pointer event through to the canvas, so that
// whoever sees the board plays it as before; a click dispatched to one, as a
// reader's activation is, goes the way the game's own input goes: a cell's
// as a left click on that cell, a game's as its digit key.
mergeInto(LibraryManager.library, {
  $PageBoard__deps: ['$GLUT', '$Browser'],
  $PageBoard__postset: 'PageBoard.build();',
  $PageBoard: {
    // The window is CELLS x CELLS equal cells; the board is the middle
    // BOARD_CELLS x BOARD_CELLS of them (src/render/layout.h).
    CELLS: 5,
    BOARD_CELLS: 3,
    FIRST: 1,
    // The main menu's games, one line each, from its left column to its
    // picture's right edge; a line's band, in cells from the window's top,
    // holds its text (src/render/screens.cpp, MAIN_MENU_LINES).
    CHOICES: {left: 1, right: 4, top: 1.1, height: 0.4},

    layer: null,
    grid: null,
    cells: [],
    choices: null,
    // The cursor's cell, 0 to 8 from the top left, or -1.
    cursor: -1,

    // Lays the element over the window's cells from (left, top), width x
    // height of them, at whatever width the page shows the canvas.
    place: function(element, left, top, width, height) {
      var percent = function(cells) { return cells * 100 / PageBoard.CELLS + '%'; };
      var style = element.style;
      style.position = 'absolute';
      style.left = percent(left);
      style.top = percent(top);
      style.width = percent(width);
      style.height = percent(height);
      style.margin = '0';
      style.padding = '0';
      style.overflow = 'hidden';
      // Seen by no one, and passed through by the mouse and the finger.
      style.color = 'transparent';
      style.pointerEvents = 'none';
      style.userSelect = 'none';
      style.webkitUserSelect = 'none';
    },

    // A control over the window's cells, which a click dispatched to it
    // activates.
    addControl: function(role, name, left, top, width, height, activate) {
      var control = document.createElement('div');
      control.setAttribute('role', role);
      control.textContent = name;
      PageBoard.place(control, left, top, width, height);
      control.addEventListener('click', function(event) {
        event.preventDefault();
        activate();
      });
      PageBoard.layer.appendChild(control);
      return control;
    },

    // A group of controls over the whole window, hidden until its screen
    // shows.
    addGroup: function(id, role, name) {
      var group = document.createElement('div');
      group.id = id;
      group.setAttribute('role', role);
      group.setAttribute('aria-label', name);
      group.hidden = true;
      PageBoard.place(group, 0, 0, PageBoard.CELLS, PageBoard.CELLS);
      PageBoard.layer.appendChild(group);
      return group;
    },

    // The layer fills the canvas's own box, which the canvas fills.
    build: function() {
      var canvas = Module['canvas'];
      var board = canvas.parentNode;
      if (getComputedStyle(board).position == 'static') board.style.position = 'relative';
      var layer = document.createElement('div');
      layer.id = 'vida-controls';
      layer.style.cssText = 'position: absolute; left: 0; top: 0; width: 100%; height: 100%; ' +
                            'pointer-events: none; overflow: hidden;';
      board.appendChild(layer);
      PageBoard.layer = layer;

      var grid = PageBoard.addGroup('vida-board', 'grid', 'Tabuleiro');
      PageBoard.grid = grid;
      for (var row = 0; row < PageBoard.BOARD_CELLS; ++row) {
        var line = document.createElement('div');
        line.setAttribute('role', 'row');
        PageBoard.place(line, 0, PageBoard.FIRST + row, PageBoard.CELLS, 1);
        grid.appendChild(line);
        for (var column = 0; column < PageBoard.BOARD_CELLS; ++column) {
          var cell = document.createElement('div');
          cell.setAttribute('role', 'gridcell');
          cell.setAttribute('aria-selected', 'false');
          // Within its row, which spans the window.
          PageBoard.place(cell, PageBoard.FIRST + column, 0, 1, PageBoard.CELLS);
          cell.addEventListener('click', PageBoard.clickCell.bind(null, row, column));
          line.appendChild(cell);
          PageBoard.cells.push(cell);
        }
      }

      PageBoard.choices = PageBoard.addGroup('vida-games', 'group', 'Escolha');

      // Once the game has ended nothing here is left to find or to click.
      __ATEXIT__.push(function() {
        layer.hidden = true;
        layer.remove();
      });
    },

    // The window pixel at the centre of board cell (column, row) from the
    // top left, as GLUT measures a click.
    cellCentre: function(column, row) {
      var canvas = Module['canvas'];
      return {x: Math.floor((PageBoard.FIRST + column + 0.5) * canvas.width / PageBoard.CELLS),
              y: Math.floor((PageBoard.FIRST + row + 0.5) * canvas.height / PageBoard.CELLS)};
    },

    // A left click on the cell, pressed and released, through the game's
    // mouse callback as GLUT's own listeners call it.
    clickCell: function(row, column) {
      if (!GLUT.mouseFunc) return;
      var centre = PageBoard.cellCentre(column, row);
      {{{ makeDynCall('viiii', 'GLUT.mouseFunc') }}}(0, 0, centre.x, centre.y);
      {{{ makeDynCall('viiii', 'GLUT.mouseFunc') }}}(0, 1, centre.x, centre.y);
    },

    // The game's digit key, through its keyboard callback as GLUT's own
    // listener calls it.
    pressDigit: function(digit) {
      if (!GLUT.keyboardFunc) return;
      {{{ makeDynCall('viii', 'GLUT.keyboardFunc') }}}(48 + digit, Browser.mouseX, Browser.mouseY);
    },

    // The board's cells as the game describes them, top row first, the
    // cursor's among them (or -1); none off the game screens.
    showCells: function(names, cursorCell) {
      PageBoard.cursor = names.length ? cursorCell : -1;
      PageBoard.grid.hidden = names.length == 0;
      PageBoard.cells.forEach(function(cell, index) {
        cell.textContent = index < names.length ? names[index] : '';
        cell.setAttribute('aria-selected', index == PageBoard.cursor ? 'true' : 'false');
      });
    },

    // The main menu's games, the first chosen by the key 1; none elsewhere.
    showChoices: function(names) {
      var choices = PageBoard.choices;
      while (choices.firstChild) choices.firstChild.remove();
      choices.hidden = names.length == 0;
      var band = PageBoard.CHOICES;
      names.forEach(function(name, index) {
        var control = PageBoard.addControl('button', name, band.left, band.top + index * band.height,
                                           band.right - band.left, band.height,
                                           PageBoard.pressDigit.bind(null, index + 1));
        choices.appendChild(control);
      });
    },

    // Where a menu asked for from the keyboard opens: over the cursor's cell,
    // in the window's pixels, or nothing while there is no cursor.
    cursorCentre: function() {
      if (PageBoard.cursor < 0) return null;
      var canvas = Module['canvas'];
      var column = PageBoard.cursor % PageBoard.BOARD_CELLS;
      var row = Math.floor(PageBoard.cursor / PageBoard.BOARD_CELLS);
      return {x: (PageBoard.FIRST + column + 0.5) * canvas.width / PageBoard.CELLS,
              y: (PageBoard.FIRST + row + 0.5) * canvas.height / PageBoard.CELLS};
    },
  },
});
