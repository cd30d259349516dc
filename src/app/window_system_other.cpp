#include "window_system.h"

// Neither Windows nor X11: freeglut's window behaves as the game expects, and
// the game knows no other way to tell the desktop about it.
void fitWindowToSystem() {}
