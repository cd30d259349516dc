#include "menus.h"

#include <GL/glut.h>

#include <cctype>
#include <cstddef>
#include <string>

#include "game_names.h"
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

// An entry's label; null where the game's names give it: a mode's, in
// capitals after the game's name, or a style's.
constexpr MenuEntry GAME_MENU_ENTRIES[] = {
    {"MENU PRINCIPAL", CHOICE_MAIN_MENU}, {nullptr, MODE_TWO_PLAYERS},
    {nullptr, MODE_VS_COMPUTER},          {nullptr, MODE_COMPUTERS},
    {"SAIR DO VIDA LUMO", CHOICE_EXIT},
};

constexpr MenuEntry OPTIONS_MENU_ENTRIES[] = {
    {nullptr, CHOICE_PICTURES},
    {nullptr, CHOICE_DRAWINGS},
    {"Novo jogo", CHOICE_NEW_GAME},
};

std::string labelOf(const MenuEntry& entry) {
    if (entry.label != nullptr) {
        return entry.label;
    }
    if (const char* style = styleName(entry.value)) {
        return style;
    }
    std::string label = std::string("VIDA: ") + modeName(entry.value);
    for (char& c : label) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return label;
}

template <std::size_t N>
void addEntries(const MenuEntry (&entries)[N]) {
    for (const MenuEntry& entry : entries) {
        // GLUT keeps its own copy of the label.
        glutAddMenuEntry(labelOf(entry).c_str(), entry.value);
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
