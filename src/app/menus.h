#pragma once

#include "game_state.h"

// Menu values, as GLUT hands them back.
constexpr int CHOICE_EXIT = 0;
constexpr int CHOICE_MAIN_MENU = 6;
// The style entries use the styles' own values.
constexpr int CHOICE_PICTURES = STYLE_PICTURES;
constexpr int CHOICE_DRAWINGS = STYLE_DRAWINGS;
constexpr int CHOICE_NEW_GAME = 9;
// The game entries use the game modes' own values (10, 20, 30).

extern int gameMenu;
extern int optionsMenu;

// Builds the "VIDA" game menu and the options menu that holds it, and puts
// the options menu on the right mouse button.
void createMenus();

void onGameMenu(int value);
void onOptionsMenu(int value);
