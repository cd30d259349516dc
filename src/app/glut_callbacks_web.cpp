// The game's GLUT callbacks in the browser. Emscripten's GLUT calls them from
// the browser's own event handlers, and the browser runs those while a frame
// sleeps through a pause, where the desktop keeps the input queued until the
// frame is over. A frame entered again from inside itself would break it. So
// every click, key (arrows too) and menu choice that arrives while a frame runs is held
// and handed on once it ends, in the order it came, and a frame asked for
// from inside one comes after it: the game sees its input as on the desktop,
// each click once.
#include <GL/glut.h>

#include <vector>

#include "glut_callbacks_web.h"
#include "glut_menus_web.h"

extern "C" {
// Emscripten's GLUT calls these through the callbacks it holds
// (glut_callbacks_web.js).
void setDisplayCallback(void (*display)());
void setMouseCallback(void (*mouse)(int, int, int, int));
void setKeyboardCallback(void (*keyboard)(unsigned char, int, int));
void setSpecialCallback(void (*special)(int, int, int));
}

namespace {

struct HeldInput {
    enum class Kind { Mouse, Key, SpecialKey, MenuChoice } kind;
    int button = 0;  // or the key, or the menu's value
    int state = 0;
    int x = 0;
    int y = 0;
    void (*menuCallback)(int) = nullptr;
};

void (*gameDisplay)() = nullptr;
void (*gameMouse)(int, int, int, int) = nullptr;
void (*gameKeyboard)(unsigned char, int, int) = nullptr;
void (*gameSpecial)(int, int, int) = nullptr;

bool frameRunning = false;
bool frameAsked = false;
std::vector<HeldInput> held;

void handOn(const HeldInput& input) {
    switch (input.kind) {
        case HeldInput::Kind::Mouse:
            // As in GLUT, a button with a menu opens the menu and nothing else.
            if (const int menu = menuOnButton(input.button); menu != 0) {
                if (input.state == GLUT_DOWN) {
                    showMenu(menu, input.x, input.y);
                }
            } else if (gameMouse != nullptr) {
                gameMouse(input.button, input.state, input.x, input.y);
            }
            break;
        case HeldInput::Kind::Key:
            if (gameKeyboard != nullptr) {
                gameKeyboard(static_cast<unsigned char>(input.button), input.x, input.y);
            }
            break;
        case HeldInput::Kind::SpecialKey:
            if (gameSpecial != nullptr) {
                gameSpecial(input.button, input.x, input.y);
            }
            break;
        case HeldInput::Kind::MenuChoice:
            input.menuCallback(input.button);
            break;
    }
}

void receive(const HeldInput& input) {
    if (frameRunning) {
        held.push_back(input);
    } else {
        handOn(input);
    }
}

void display() {
    if (frameRunning) {
        frameAsked = true;
        return;
    }
    frameRunning = true;
    gameDisplay();
    frameRunning = false;
    for (const HeldInput& input : held) {
        handOn(input);
    }
    held.clear();
    if (frameAsked) {
        frameAsked = false;
        glutPostRedisplay();
    }
}

void mouse(int button, int state, int x, int y) {
    receive({HeldInput::Kind::Mouse, button, state, x, y});
}

void keyboard(unsigned char key, int x, int y) {
    receive({HeldInput::Kind::Key, key, 0, x, y});
}

void special(int key, int x, int y) {
    receive({HeldInput::Kind::SpecialKey, key, 0, x, y});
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

void receiveMenuChoice(void (*callback)(int), int value) {
    HeldInput choice{HeldInput::Kind::MenuChoice, value};
    choice.menuCallback = callback;
    receive(choice);
}
