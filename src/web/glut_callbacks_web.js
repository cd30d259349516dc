// Hands emscripten's GLUT the callbacks of glut_callbacks_web.cpp, which
// stand between it and the game's.
mergeInto(LibraryManager.library, {
  // Emscripten's GLUT takes every key pressed anywhere in the page, Tab among
  // them, which would keep the keyboard's focus in the game for good, and
  // Enter and Space from the page's own buttons. The page's own controls are
  // those Tab goes through, the canvas aside: the keys pressed on them, and
  // Tab anywhere, are the page's; the others (on the canvas, on nothing in
  // particular, on what takes the focus without being in Tab's way, as a
  // menu's entries) are the game's.
  // Listening on the window in the capture phase, before GLUT, which starts
  // later, these see each key first and keep it from GLUT.
  $PageKeys__postset: 'PageKeys.listen();',
  $PageKeys: {
    listen: function() {
      ['keydown', 'keyup'].forEach(function(type) {
        window.addEventListener(type, PageKeys.onKey, true);
      });
      __ATEXIT__.push(function() {
        ['keydown', 'keyup'].forEach(function(type) {
          window.removeEventListener(type, PageKeys.onKey, true);
        });
      });
    },

    onKey: function(event) {
      var target = event.target;
      var pages = target != Module['canvas'] && target.tabIndex >= 0;
      if (pages || event.key == 'Tab') event.stopImmediatePropagation();
    },
  },

  setDisplayCallback__deps: ['$GLUT'],
  setDisplayCallback: function(display) {
    GLUT.displayFunc = display;
  },
  setMouseCallback__deps: ['$GLUT'],
  setMouseCallback: function(mouse) {
    GLUT.mouseFunc = mouse;
  },
  setKeyboardCallback__deps: ['$GLUT', '$PageKeys'],
  setKeyboardCallback: function(keyboard) {
    GLUT.keyboardFunc = keyboard;
  },
  setSpecialCallback__deps: ['$GLUT', '$PageKeys'],
  setSpecialCallback: function(special) {
    GLUT.specialFunc = special;
  },
});
