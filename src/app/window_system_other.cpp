#include "window_system.h"

// freeglut's window here behaves as the game expects; nothing to add.
void fitWindowToSystem() {}
