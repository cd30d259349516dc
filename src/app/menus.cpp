#include "menus.h"

#include <GL/glut.h>

#include <cstddef>

#include "game_state.h"
#include "narrator.h"
#include "screen_changes.h"

int gameMenu = 0;
int optionsMenu = 0;

namespace {

struct MenuEntry {
    const char* label;
    int value;
};

constexpr MenuEntry GAME_MENU_ENTRIES[] = {
    {"MENU PRINCIPAL", CHOICE_MAIN_MENU},
    {"VIDA: JOGADOR X JOGADOR", MODE_TWO_PLAYERS},
    {"VIDA: JOGADOR X COMPUTADOR", MODE_VS_COMPUTER},
    {"VIDA: COMPUTADOR X COMPUTADOR", MODE_COMPUTERS},
    {"SAIR DO VIDA LUMO", CHOICE_EXIT},
};

constexpr MenuEntry OPTIONS_MENU_ENTRIES[] = {
    {"Imagens", CHOICE_PICTURES},
    {"Desenhos", CHOICE_DRAWINGS},
    {"Novo jogo", CHOICE_NEW_GAME},
};

template <std::size_t N>
void addEntries(const MenuEntry (&entries)[N]) {
    for (const MenuEntry& entry : entries) {
        glutAddMenuEntry(entry.label, entry.value);
    }
}

}  // namespace

void createMenus() {
    gameMenu = glutCreateMenu(onGameMenu);
    addEntries(GAME_MENU_ENTRIES);
    // Creating the options menu makes it the current one: the submenu and the
    // right button go to it.
    optionsMenu = glutCreateMenu(onOptionsMenu);
    addEntries(OPTIONS_MENU_ENTRIES);
    glutAddSubMenu("VIDA", gameMenu);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}

void onGameMenu(int value) {
    switch (value) {
        case CHOICE_EXIT:
            showExitScreen();
            break;
        case CHOICE_MAIN_MENU:
            showMainMenu();
            break;
        case MODE_TWO_PLAYERS:
        case MODE_VS_COMPUTER:
        case MODE_COMPUTERS:
            startMode(value);
            resetPending = 1;
            break;
        default:
            break;
    }
    glutPostRedisplay();
}

void onOptionsMenu(int value) {
    switch (value) {
        case CHOICE_PICTURES:
            drawStyle = STYLE_PICTURES;
            sayStyle();
            break;
        case CHOICE_DRAWINGS:
            drawStyle = STYLE_DRAWINGS;
            sayStyle();
            break;
        case CHOICE_NEW_GAME:
            resetPending = 1;
            break;
        default:
            break;
    }
    glutPostRedisplay();
}
