// GLUT's pop-up menus, which emscripten's GLUT lacks, as an HTML menu in the
// page (glut_menus_web.js): the same entries and submenus, opened by the
// button they are attached to, or from the keyboard, and a choice calling the
// menu's callback with the entry's value. Opening and choosing are input like
// any other, held while a frame runs.
#include <GL/glut.h>
#include <emscripten.h>

#include <vector>

#include "held_input_web.h"

extern "C" {
// The page's side of the menus (glut_menus_web.js).
void pageMenuCreate(int menu);
void pageMenuAddEntry(int menu, const char* label, int value);
void pageMenuAddSubMenu(int menu, const char* label, int subMenu);
void pageMenuAttach(int button, int menu);
void pageMenuShow(int menu, int fromKeyboard, int left, int top);
}

namespace {

// Menu n is element n - 1, as GLUT numbers them from 1.
std::vector<void (*)(int)> callbacks;
int currentMenu = 0;

}  // namespace

int glutCreateMenu(void (*callback)(int)) {
    callbacks.push_back(callback);
    currentMenu = static_cast<int>(callbacks.size());
    pageMenuCreate(currentMenu);
    return currentMenu;
}

void glutAddMenuEntry(const char* label, int value) {
    pageMenuAddEntry(currentMenu, label, value);
}

void glutAddSubMenu(const char* label, int subMenu) {
    pageMenuAddSubMenu(currentMenu, label, subMenu);
}

void glutAttachMenu(int button) {
    pageMenuAttach(button, currentMenu);
}

// The page calls this when the menu's button is pressed over the canvas, at
// (left, top) of the viewport, or when the menu key asks for it.
extern "C" EMSCRIPTEN_KEEPALIVE void menuAsked(int menu, int fromKeyboard, int left, int top) {
    receiveInput({pageMenuShow, menu, fromKeyboard, left, top});
}

// The page calls this when an entry is chosen.
extern "C" EMSCRIPTEN_KEEPALIVE void menuChosen(int menu, int value) {
    if (menu >= 1 && menu <= static_cast<int>(callbacks.size())) {
        receiveInput(
            {[](int menu, int value, int, int) { callbacks[menu - 1](value); }, menu, value, 0, 0});
    }
}
