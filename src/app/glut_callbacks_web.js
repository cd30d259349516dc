// Hands emscripten's GLUT the callbacks of glut_callbacks_web.cpp, which
// stand between it and the game's.
mergeInto(LibraryManager.library, {
  setDisplayCallback__deps: ['$GLUT'],
  setDisplayCallback: function(display) {
    GLUT.displayFunc = display;
  },
  setMouseCallback__deps: ['$GLUT'],
  setMouseCallback: function(mouse) {
    GLUT.mouseFunc = mouse;
  },
  setKeyboardCallback__deps: ['$GLUT'],
  setKeyboardCallback: function(keyboard) {
    GLUT.keyboardFunc = keyboard;
  },
  setSpecialCallback__deps: ['$GLUT'],
  setSpecialCallback: function(special) {
    GLUT.specialFunc = special;
  },
});
