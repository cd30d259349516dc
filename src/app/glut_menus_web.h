#pragma once

// The menu attached to a mouse button, or 0 for none.
int menuOnButton(int button);

// Opens the menu with its top-left corner at the pointer, given in window
// pixels from the window's top-left corner, as GLUT gives the pointer.
void showMenu(int menu, int x, int y);
