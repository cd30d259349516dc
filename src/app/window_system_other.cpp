#include "window_system.h"

// Neither Windows nor X11 (another windowing system, or a browser's page):
// the window behaves as the game expects, and the game knows no other way to
// tell the desktop about it.
void fitWindowToSystem() {}
