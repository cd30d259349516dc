// GLUT's pop-up menus, which emscripten's GLUT lacks, as an HTML menu in the
// page (glut_menus_web.js): the same entries and submenus, opened by the
// button they are attached to, and a choice calling the menu's callback with
// the entry's value.
#include <GL/glut.h>
#include <emscripten.h>

#include <vector>

#include "glut_callbacks_web.h"
#include "glut_menus_web.h"

extern "C" {
// The page's side of the menus (glut_menus_web.js).
void pageMenuCreate(int menu);
void pageMenuAddEntry(int menu, const char* label, int value);
void pageMenuAddSubMenu(int menu, const char* label, int subMenu);
void pageMenuShow(int menu, int x, int y);
}

namespace {

// Menu n is element n - 1, as GLUT numbers them from 1.
std::vector<void (*)(int)> callbacks;
int currentMenu = 0;
int menuOfButton[3] = {0, 0, 0};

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
    if (button >= 0 && button < 3) {
        menuOfButton[button] = currentMenu;
    }
}

int menuOnButton(int button) {
    return button >= 0 && button < 3 ? menuOfButton[button] : 0;
}

void showMenu(int menu, int x, int y) {
    pageMenuShow(menu, x, y);
}

// The page calls this when an entry is chosen.
extern "C" EMSCRIPTEN_KEEPALIVE void menuChosen(int menu, int value) {
    if (menu >= 1 && menu <= static_cast<int>(callbacks.size())) {
        receiveMenuChoice(callbacks[menu - 1], value);
    }
}
