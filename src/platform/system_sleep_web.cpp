#include <emscripten.h>

#include "system_sleep.h"

// The browser goes back to its own work while the program sleeps: it shows
// what the frame has drawn so far, and it takes input, which the window's
// callbacks hold until the frame is over.
void systemSleep(unsigned milliseconds) {
    emscripten_sleep(milliseconds);
}
