// The game's GLUT callbacks in the browser: emscripten's GLUT calls these
// (glut_callbacks_web.js), which hand the frame and each click and key to the
// game through the held input, so that the game sees its input as on the
// desktop, each click once, never inside a frame.
#include <GL/glut.h>

#include "held_input_web.h"

extern "C" {
void setDisplayCallback(void (*display)());
void setMouseCallback(void (*mouse)(int, int, int, int));
void setKeyboardCallback(void (*keyboard)(unsigned char, int, int));
void setSpecialCallback(void (*special)(int, int, int));
}

namespace {

void (*gameDisplay)() = nullptr;
void (*gameMouse)(int, int, int, int) = nullptr;
void (*gameKeyboard)(unsigned char, int, int) = nullptr;
void (*gameSpecial)(int, int, int) = nullptr;

void display() {
    runFrame(gameDisplay);
}

void mouse(int button, int state, int x, int y) {
    receiveInput({[](int button, int state, int x, int y) { gameMouse(button, state, x, y); },
                  button, state, x, y});
}

void keyboard(unsigned char key, int x, int y) {
    receiveInput(
        {[](int key, int x, int y, int) { gameKeyboard(static_cast<unsigned char>(key), x, y); },
         key, x, y, 0});
}

void special(int key, int x, int y) {
    receiveInput({[](int key, int x, int y, int) { gameSpecial(key, x, y); }, key, x, y, 0});
}

}  // namespace

void glutDisplayFunc(void (*callback)()) {
    gameDisplay = callback;
    setDisplayCallback(display);
}

void glutMouseFunc(void (*callback)(int, int, int, int)) {
    gameMouse = callback;
    setMouseCallback(mouse);
}

void glutKeyboardFunc(void (*callback)(unsigned char, int, int)) {
    gameKeyboard = callback;
    setKeyboardCallback(keyboard);
}

void glutSpecialFunc(void (*callback)(int, int, int)) {
    gameSpecial = callback;
    setSpecialCallback(special);
}
