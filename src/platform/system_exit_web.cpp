#include <emscripten.h>

#include "system_exit.h"

// The page keeps the program alive between frames, where a plain exit would
// only halt it, still taking input; forced, it ends, and the page says so.
void systemExit(int status) {
    emscripten_force_exit(status);
}
